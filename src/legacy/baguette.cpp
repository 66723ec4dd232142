/*
 * Casts one of three pooled spells when a flick is released. FixedUpdate pushes the body, reads
 * the stick and hands a finished flick to Cast, which acts on StatePower, the spell already
 * chosen. The next spell is drawn straight after a cast but hidden behind white until the cooldown
 * is over. Start has to run first, since it finds the trail that ShowSpell colours for the wand.
 */
#include "legacy/baguette.h"

#include "legacy/arc.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

namespace {
bool FirstOut(const std::vector<eng::Ref<eng::GameObject>>& pool) {
    // An empty pool or a null first entry counts as not out.
    return !pool.empty() && pool[0] && pool[0]->activeSelf();
}
}  // namespace

eng::Color Baguette::SpellColour(int spell) {
    switch (spell) {
        case kArrow:
            return colours::kRed;
        case kCrate:
            return colours::kGreen;
        default:
            return colours::kMagenta;
    }
}

int Baguette::HarpRecheck(int state, bool arrowOut, bool crateOut, bool teleportOut) {
    return AvoidPowersOut(state, arrowOut, crateOut, teleportOut);
}

void Baguette::ShowSpell(eng::Color c) {
    if (harp) {
        if (image) image->color = c;
    } else if (TrailBaguette) {
        TrailBaguette->startColor = TrailBaguette->startColor2 = c;
    }
}

void Baguette::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    // The harp keeps the StatePower it was given; only the wand starts on a random spell.
    if (!harp) {
        if (Baguet) TrailBaguette = Baguet->GetComponent<eng::ParticleSystem>();
        StatePower = eng::Random::Range(0, 3);
    }
    ShowSpell(SpellColour(StatePower));
}

void Baguette::Cast() {
    const eng::Transform& t = transform();
    switch (StatePower) {
        case kArrow:
            // With no idle object nothing is cast and no sound is played, yet FixedUpdate has
            // already spent the cooldown.
            if (eng::GameObject* a = FirstIdle(arrow)) {
                kit::Place(*a, t.position(), kit::AngleOf(Power));
                a->SetActive(true);
                if (auto* body = a->GetComponent<eng::Rigidbody2D>())
                    body->AddForce(Power * speedUlt1, eng::ForceMode::Impulse);
                Play(PowerAbilityAttack, vol);
            }
            break;
        case kCrate:
            if (eng::GameObject* c = FirstIdle(caisse)) {
                kit::Place(*c, t.position(), t.rotation());
                c->SetActive(true);
                if (auto* body = c->GetComponent<eng::Rigidbody2D>()) {
                    if (harp)
                        body->AddForce(Power * speedUlt2, eng::ForceMode::Impulse);
                    else
                        body->AddRelativeForce({-speedUlt2, -speedUlt2}, eng::ForceMode::Impulse);
                }
                // The turn comes after the push, so the wand's relative force still acts in the
                // caster's frame. The step that follows uses the turned frame: at caster rotation
                // 0, (-1, 0) turned by 45 degrees is about (-0.71, -0.71), the same diagonal as
                // the wand's throw.
                kit::Turn(*c, 45);
                kit::MoveInOwnFrame(*c, {-1, 0});
                Play(PowerAbilityShield, vol);
            }
            break;
        default:
            if (eng::GameObject* o = FirstIdle(Teleportation)) {
                kit::Place(*o, t.position(), t.rotation());
                o->SetActive(true);
                Play(PowerAbilityTeleport, vol);
                if (auto* body = o->GetComponent<eng::Rigidbody2D>())
                    body->AddRelativeForce({-1.2f * speedUlt3, -1.2f * speedUlt3}, eng::ForceMode::Impulse);
            }
            break;
    }
}

void Baguette::FixedUpdate() {
    CountUp(timeFirsAtt);
    CountDown(Cooldown);
    // Uses the direction read on the tick before, as the stick is read on the next line.
    if (rb) rb->AddForce(direction * maniment * Step());
    direction = ReadStick(direction).Normalized();
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        FlickRelease(direction);
        if (Cooldown == 0) {
            // The check runs before the colour is shown and before a cast in the same tick, so the
            // spell shown is the spell thrown.
            if (harp)
                StatePower =
                    HarpRecheck(StatePower, FirstOut(arrow), FirstOut(caisse), FirstOut(Teleportation));
            ShowSpell(SpellColour(StatePower));
        }
    }
    // An x of zero leaves the picture as it was, so it does not flip back when the stick is let
    // go.
    if (harp && image && direction.x != 0) image->flipY = direction.x < 0;
    if (directionChosen) {
        directionChosen = false;
        Cooldown = COOLDOWN;
        Cast();
        StatePower = eng::Random::Range(0, 3);
        ShowSpell(colours::kWhite);
    }
}

}  // namespace game::legacy
