#include "weapons/kit/kit_helpers.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"

namespace game::kit {

eng::AudioSource* SoundEffectSource(eng::World& world) {
    auto* obj = world.Find("SoundEffect");
    return obj ? obj->GetComponent<eng::AudioSource>() : nullptr;
}

void PlayOnce(eng::AudioSource* source, const eng::ClipPtr& clip, float volume) {
    if (source && clip) source->PlayOneShot(clip, volume);
}

float AngleOf(eng::Vec2 v) {
    return std::atan2(v.y, v.x) * eng::kRad2Deg;
}

void Place(eng::GameObject& obj, eng::Vec2 position, float rotation) {
    auto& t = obj.transform();
    t.SetPosition(eng::Vec3(position.x, position.y, t.position().z));
    t.SetRotation(rotation);
    if (auto* rb = obj.GetComponent<eng::Rigidbody2D>()) {
        rb->SetPosition(position);
        rb->SetRotation(rotation);
    }
}

void MoveInOwnFrame(eng::GameObject& obj, eng::Vec2 local) {
    const auto& t = obj.transform();
    const eng::Vec2 to = eng::Vec2(t.position()) + t.right() * local.x + t.up() * local.y;
    Place(obj, to, t.rotation());
}

void Turn(eng::GameObject& obj, float degrees) {
    Place(obj, obj.transform().position(), obj.transform().rotation() + degrees);
}

void SetUniformScale(eng::GameObject& obj, float s) {
    obj.transform().SetLocalScale({s, s, s});
}

void Detach(eng::GameObject* obj) {
    if (obj && obj->transform().parent()) obj->transform().SetParent(nullptr, true);
}

CharHP* FighterOfPart(eng::GameObject& part) {
    return ParentCharHP(part);
}

namespace {
// Pairs every component of the original tree with its copy (the clone keeps the order of
// children and components).
void PairTrees(eng::GameObject& a, eng::GameObject& b, std::unordered_map<const void*, void*>& map) {
    map[&a] = &b;
    const auto& ca = a.components();
    const auto& cb = b.components();
    for (std::size_t i = 0, ia = 0; i < ca.size() && ia < cb.size(); ++i) {
        // A component that cannot be copied is skipped by the clone: match by type.
        if (typeid(*ca[i]) != typeid(*cb[ia])) continue;
        map[ca[i].get()] = cb[ia].get();
        ++ia;
    }
    const int n = std::min(a.transform().childCount(), b.transform().childCount());
    for (int i = 0; i < n; ++i)
        PairTrees(*a.transform().GetChild(i)->gameObject(), *b.transform().GetChild(i)->gameObject(), map);
}

template <class T>
void Rebind(std::vector<T*>& list, const std::unordered_map<const void*, void*>& map) {
    for (auto*& p : list) {
        auto it = map.find(static_cast<const void*>(p));
        if (it != map.end()) p = static_cast<T*>(it->second);
    }
}

template <class T>
void RebindComponents(std::vector<T*>& list, const std::unordered_map<const void*, void*>& map) {
    // Lists hold pointers to bases: pair them through the component they are part of.
    for (auto*& p : list) {
        auto* c = dynamic_cast<eng::Component*>(p);
        auto it = c ? map.find(static_cast<const void*>(c)) : map.end();
        if (it != map.end()) p = dynamic_cast<T*>(static_cast<eng::Component*>(it->second));
    }
}
}  // namespace

eng::GameObject* CloneEffectObject(eng::World& world, eng::GameObject& original) {
    eng::GameObject* copy = world.Instantiate(&original);
    if (!copy) return nullptr;
    std::unordered_map<const void*, void*> map;
    PairTrees(original, *copy, map);
    for (auto* e : copy->GetComponentsInChildren<Effect>(true)) {
        Rebind(e->GameObjlayer, map);
        RebindComponents(e->colWeap, map);
        RebindComponents(e->colAera, map);
        RebindComponents(e->areaEff, map);
        RebindComponents(e->PointEff, map);
        RebindComponents(e->colTeam, map);
    }
    return copy;
}

void MissingReport::Missing(const eng::Component& who, std::string_view what) {
    if (std::find(seen_.begin(), seen_.end(), what) != seen_.end()) return;
    seen_.emplace_back(what);
    eng::Log::Warning(std::string(who.name()) + ": " + std::string(what));
}

}  // namespace game::kit
