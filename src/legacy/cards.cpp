/*
 * Throws cards from a small pack that is filled once and then reused. Start copies the pattern
 * card into the empty slots and detaches the pack, and FixedUpdate turns a flick into a throw of
 * the first idle card. StatePower is drawn separately by a delayed call and reaches nothing but
 * the indicator's colour.
 */
#include "legacy/cards.h"

#include "legacy/arc.h"
#include "legacy/lamp.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

// Names not found in this table go on to the base class, so its delayed calls keep working.
bool Cards::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"newPower", &Cards::newPower}}) || LegacyScript::CallMethod(method);
}

void Cards::newPower() {
    StatePower = eng::Random::Range(0, 3);
}

void Cards::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    if (CardOne) {
        eng::Transform* parent = CardOne->transform().parent();
        // Starts at 1 because slot 0 already holds the pattern.
        for (std::size_t i = 1; i < Cardstr.size(); ++i)
            Cardstr[i] = world().Instantiate(CardOne, parent ? parent->gameObject() : nullptr);
    }
    DetachAll(Cardstr);
    newPower();
    if (image) image->color = PowerTrio::PowerColour(StatePower, 1);
}

void Cards::FixedUpdate() {
    direction = CountPushRead(Cooldown, rb, direction, maniment);
    // Keeps the last non-zero aim, since the stick may read zero when the flick is released.
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) FlickRelease(direction);
    if (Cooldown == 0 && image) image->color = PowerTrio::PowerColour(StatePower, 1);
    if (!directionChosen) return;
    directionChosen = false;
    Cooldown = kCooldown;
    // With all cards in flight nothing is thrown, yet the cooldown has already restarted.
    if (eng::GameObject* card = FirstIdle(Cardstr)) {
        kit::Place(*card, transform().position(), kit::AngleOf(Power));
        card->SetActive(true);
        if (auto* body = card->GetComponent<eng::Rigidbody2D>()) {
            body->AddTorque(Power.x > 0 ? kSpin : -kSpin, eng::ForceMode::Impulse);
            body->AddForce(Power * speed, eng::ForceMode::Impulse);
        }
        Play(shoot, kVolume);
    }
    Invoke("newPower", kRedrawAfter);
    if (image) image->color = eng::Color{0, 0, 0, 0};
}

}  // namespace game::legacy
