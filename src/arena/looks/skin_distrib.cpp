/*
 * Dresses each slot's fighter by turning the accessory number in the game state into a template
 * name and instantiating that template under the head. SetUpSkinDistrib prepares what Start relies
 * on: registered templates, the name list and the heads. WornAccessory goes the other way and
 * recovers the number from the names of the head's children, so it needs no record of what was put
 * on.
 */
#include "arena/looks/skin_distrib.h"

#include "fighter/accessories/accessory_drawings.h"
#include "fighter/fighter_blueprint.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "state/game_manager.h"

namespace game {

eng::Ref<eng::GameObject>& SkinDistrib::HeadOf(int slot) {
    eng::Ref<eng::GameObject>* heads[4] = {&tete1, &tete2, &tete3, &tete4};
    return *heads[slot];
}

eng::GameObject* SkinDistrib::Dress(int slot, int n) {
    if (slot < 0 || slot > 3) return nullptr;
    eng::GameObject* head = HeadOf(slot).get();
    // Number 2, the first real accessory, reads entry 1; a number past the list's end puts nothing
    // on.
    if (!head || n == accessories::kNone || n < 1 || n > static_cast<int>(SkinList.size())) return nullptr;
    const std::string& name = SkinList[static_cast<std::size_t>(n - 1)];
    if (name.empty()) return nullptr;
    eng::GameObject* skin = world().Instantiate(name, head);
    if (!skin) return nullptr;
    const eng::Vec3 at = skin->transform().position();
    // Only the depth is overridden, in world space; x and y stay where the template's placement
    // under the head put them.
    skin->transform().SetPosition({at.x, at.y, kDepth});
    return skin;
}

void SkinDistrib::Start() {
    if (!SkinChoose)
        if (auto* obj = world().Find("GameManager")) SkinChoose = obj->GetComponent<GameManager>();
    if (!SkinChoose) SkinChoose = GameManager::instance;
    GameManager* gm = SkinChoose.get();
    if (!gm) return;
    for (int s = 0; s < 4; ++s) Dress(s, gm->AccessoryOf(s));
}

int WornAccessory(const eng::GameObject& fighter) {
    const eng::Transform* head = fighter.transform().Find(blueprint::kParts[blueprint::kHead].name);
    if (!head) return accessories::kNone;
    // Returns the first match in child order. It depends on an accessory object bearing its
    // template's name, and skips one that is destroyed but still listed.
    for (const eng::Transform* child : head->children())
        for (int n = accessories::kNone + 1; n <= accessories::kLast; ++n)
            if (!child->gameObject()->isDestroyed() &&
                child->gameObject()->name() == accessories::TemplateName(n))
                return n;
    return accessories::kNone;
}

SkinDistrib* SetUpSkinDistrib(eng::World& w, const std::array<eng::GameObject*, 4>& fighters) {
    accessories::RegisterTemplates(w);
    auto* sd = w.CreateObject("SkinDistrib")->AddComponent<SkinDistrib>();
    // The empty first entry keeps number n at index n - 1, so TemplateName(2) lands at index 1.
    sd->SkinList.assign(1, std::string{});
    for (int n = accessories::kNone + 1; n <= accessories::kLast; ++n)
        sd->SkinList.push_back(accessories::TemplateName(n));
    eng::Ref<eng::GameObject>* heads[4] = {&sd->tete1, &sd->tete2, &sd->tete3, &sd->tete4};
    for (std::size_t s = 0; s < fighters.size(); ++s) {
        // An absent slot keeps a null head, which makes Dress return early for it.
        if (!fighters[s]) continue;
        if (auto* head = fighters[s]->transform().Find(blueprint::kParts[blueprint::kHead].name))
            *heads[s] = head->gameObject();
    }
    return sd;
}

}  // namespace game
