#include "fighter/fighter_look.h"

#include "fighter/fighter_blueprint.h"
#include "platform/core/object.h"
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
}

void SetFighterColor(eng::GameObject* root, eng::Color color) {
    if (!root) return;
    for (int i = 0; i < bp::kPartCount; ++i) {
        eng::Transform* part = root->transform().Find(bp::kParts[static_cast<std::size_t>(i)].name);
        if (!part) continue;
        if (auto* sprite = part->gameObject()->GetComponent<eng::SpriteRenderer>()) sprite->color = color;
    }
}

}  // namespace game
