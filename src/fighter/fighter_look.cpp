#include "fighter/fighter_look.h"

#include <cstdlib>
#include <string>

#include "fighter/fighter_blueprint.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"

namespace game {

namespace bp = blueprint;

namespace {
// Far limbs behind the body, near limbs in front, the head on top.
int DrawOrder(int part) {
    switch (part) {
        case bp::kArm2:
        case bp::kHand2:
            return -3;
        case bp::kLeg2:
        case bp::kFoot2:
            return -2;
        case bp::kLeg1:
        case bp::kFoot1:
            return -1;
        case bp::kPelvis:
            return 0;
        case bp::kChest:
            return 1;
        case bp::kArm1:
        case bp::kHand1:
            return 3;
        case bp::kHead:
            return 4;
        default:
            return 0;
    }
}

// Where companion k sits: a point of the fighter at rest (root units), its diameter and drawing
// order (just over the part it reaches over).
struct CompanionDef {
    eng::Vec2 at;
    float diameter;
    int order;
};
// clang-format off
constexpr std::array<CompanionDef, colour_code::kLength> kCompanions{{
    {{0, 2.08f},      0.44f, 1},   // chest over the waist
    {{0, 1.42f},      0.40f, 0},   // pelvis over the hips
    {{0.08f, 0.24f},  0.19f, -1},  // front leg over its ankle
    {{-0.08f, 0.24f}, 0.19f, -2},  // back leg over its ankle
    {{0.0f, 0.1f},    0.18f, -1},  // front heel
    {{-0.16f, 0.1f},  0.18f, -2},  // back heel
    {{0.1f, 1.98f},   0.16f, 3},   // front arm over its wrist
    {{-0.1f, 1.98f},  0.16f, -3},  // back arm over its wrist
    {{0.13f, 1.83f},  0.12f, 3},   // front knuckles
    {{-0.13f, 1.83f}, 0.12f, -3},  // back knuckles
    {{0.1f, 2.72f},   0.2f, 3},    // front arm over the front shoulder
}};
// clang-format on

eng::Sprite PartSprite(const bp::PartDef& def) {
    float thin = std::min(def.size.x, def.size.y);
    float outline = thin * 0.5f * eng::style::kOutlineFraction;
    if (def.shape == bp::Shape::Circle) return eng::Sprite::Circle(def.size.x).WithOutline(outline);
    // Feet are small rounded blocks; every other part a capsule, so joints read as rounded.
    if (def.size.x > def.size.y) return eng::Sprite::RoundedBox(def.size, thin * 0.45f).WithOutline(outline);
    return eng::Sprite::Capsule(def.size).WithOutline(outline);
}
}  // namespace

void AddFighterLook(eng::GameObject* root) {
    if (!root) return;
    for (int i = 0; i < bp::kPartCount; ++i) {
        const bp::PartDef& def = bp::kParts[static_cast<std::size_t>(i)];
        eng::Transform* part = root->transform().Find(def.name);
        if (!part) continue;
        auto* sprite = part->gameObject()->GetComponent<eng::SpriteRenderer>();
        if (!sprite) sprite = part->gameObject()->AddComponent<eng::SpriteRenderer>();
        sprite->sprite = PartSprite(def);
        sprite->sortingOrder = DrawOrder(i);
        sprite->color = eng::style::kTeam[0];
    }
    for (std::size_t k = 0; k < kCompanions.size(); ++k) {
        const bp::PartDef& def = bp::kParts[colour_code::kCodePart[colour_code::kCompanionSource[k]]];
        eng::Transform* part = root->transform().Find(def.name);
        if (!part) continue;
        auto* cap = root->world().CreateObject(kCompanionPrefix + std::to_string(k), part->gameObject());
        cap->SetLayer(part->gameObject()->layer());
        cap->transform().SetLocalPosition(kCompanions[k].at - def.position);
        auto* sprite = cap->AddComponent<eng::SpriteRenderer>();
        sprite->sprite = eng::Sprite::Circle(kCompanions[k].diameter);
        sprite->sortingOrder = kCompanions[k].order;
        sprite->color = eng::style::kTeam[0];
    }
}

FighterSprites FindFighterSprites(eng::GameObject* root) {
    FighterSprites f;
    if (!root) return f;
    for (int i = 0; i < colour_code::kLength; ++i) {
        const auto at = static_cast<std::size_t>(i);
        eng::Transform* part = root->transform().Find(bp::kParts[colour_code::kCodePart[at]].name);
        if (!part) continue;
        f.body[at] = part->gameObject()->GetComponent<eng::SpriteRenderer>();
        for (eng::Transform* child : part->children()) {
            const std::string& name = child->gameObject()->name();
            const std::string_view prefix = kCompanionPrefix;
            if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
            const int k = std::atoi(name.c_str() + prefix.size());
            if (k >= 0 && k < colour_code::kLength)
                f.companions[static_cast<std::size_t>(k)] =
                    child->gameObject()->GetComponent<eng::SpriteRenderer>();
        }
    }
    return f;
}

void SetFighterColor(eng::GameObject* root, eng::Color color) {
    const FighterSprites f = FindFighterSprites(root);
    for (const auto* list : {&f.body, &f.companions})
        for (eng::SpriteRenderer* sprite : *list)
            if (sprite) sprite->color = color;
}

}  // namespace game
