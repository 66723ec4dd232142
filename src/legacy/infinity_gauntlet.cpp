/*
 * Fires a randomly drawn power and times its after-effects on one cooldown, with a separate
 * spawner for the meteors. InfinityGauntlet::Fire() launches or restarts the object of the current
 * power, then draws the next one, so StatePower names the coming power during the cooldown. For
 * the shower it only raises the spawner's Enable flag; FixedUpdate() lowers it later. The
 * spawner's own timer runs regardless of that flag and looks at it on each repeat.
 */
#include "legacy/infinity_gauntlet.h"

#include "fighter/player_direction.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

// ---------------- MeteoreApparition ----------------

bool MeteoreApparition::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"CreaBlocs", &MeteoreApparition::CreaBlocs}});
}

void MeteoreApparition::Start() {
    kit::Detach(bloc);
    blocs.clear();
    if (bloc)
        for (int i = 0; i < pooledAmount; ++i)
            if (eng::GameObject* copy = world().Instantiate(bloc)) {
                copy->SetActive(false);
                blocs.push_back(copy);
            }
    // The name has to match the entry in CallMethod(). The first call comes after one full
    // fireTime, not at once.
    InvokeRepeating("CreaBlocs", fireTime, fireTime);
}

void MeteoreApparition::CreaBlocs() {
    if (!gameObject()->activeInHierarchy() || !Enable) return;
    xpos = eng::Random::Range(MinPosition, MaxPosition);
    for (eng::GameObject* meteor : blocs) {
        // An inactive meteor is a free one. The first free one is used, so it returns to the pool
        // simply by being deactivated.
        if (!meteor || meteor->activeSelf()) continue;
        // The offset is relative to the spawner, but the height is a fixed 40 whatever the
        // spawner's own height.
        kit::Place(*meteor, {transform().position().x + xpos, kDropHeight}, 0);
        meteor->SetActive(true);
        return;
    }
}

// ---------------- InfinityGauntlet ----------------

eng::Color InfinityGauntlet::PowerColour(int power) {
    switch (power) {
        case kBlackHole:
            return colours::kCyan;
        case kMeteors:
            return colours::kMagenta;
        case kSlowField:
            return colours::kGreen;
        case kRay:
            return eng::Color{1, 0.5f, 0, 1};
        default:
            return colours::kRed;
    }
}

void InfinityGauntlet::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    // kPowers is the count and not a power, so this draw relies on the upper bound being left out:
    // 0 to 4.
    StatePower = eng::Random::Range(0, kPowers);
    if (ImageCrystale) ImageCrystale->color = PowerColour(StatePower);
    if (PlayerOneOrTwo)
        if (eng::GameObject* hub = world().Find("bout2")) DirPlayer = hub->GetComponent<PlayerDirection>();
    DetachAll(ob);
}

void InfinityGauntlet::FixedUpdate() {
    if (ImageReflet && ImageCrystale)
        ImageReflet->color = ImageCrystale->color.WithAlpha(Cooldown < 0 ? kReflection : 0);
    direction = CountPushRead(Cooldown, rb, direction, maniment);
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        FlickRelease(direction);
        if (ImageCrystale) ImageCrystale->color = PowerColour(StatePower);
    }
    if (directionChosen) Fire();
    // From 200 to 30 makes 170 ticks. The test runs after any power, and clearing the flag changes
    // nothing when no shower was on.
    if (Cooldown == kShowerEndsAt && MeteorLOL) MeteorLOL->Enable = false;
    if (ChangePlayer) {
        // Applies from 200 down to 151, which is 50 ticks. At 150 the offsets are zeroed, as
        // nothing else here would remove them, and ChangePlayer is dropped so that later powers do
        // not confuse.
        if (Cooldown > kConfusedAbove) Confuse(DirxLol, DiryLol);
        if (Cooldown == kConfusedAbove) {
            Confuse(0, 0);
            ChangePlayer = false;
        }
    }
}

void InfinityGauntlet::Fire() {
    PlayPower(kVolume);
    Cooldown = kCooldown;
    directionChosen = false;
    const eng::Vec2 at = transform().position();
    const float turn = transform().rotation();
    switch (StatePower) {
        case kShield:
            if (Protection) Restart(*Protection, at, turn);
            break;
        case kBlackHole:
            // The impulse follows the gauntlet's rotation and not the flick: straight up at 0
            // degrees, straight down at 180. The ray below uses the flick in Power.
            if (TrouNoir) Launch(*TrouNoir, at, turn, eng::Vec2{0, kBlackHoleImpulse}.Rotated(turn));
            break;
        case kMeteors:
            if (MeteorLOL) MeteorLOL->Enable = true;
            break;
        case kSlowField:
            if (Ralentissement) Restart(*Ralentissement, at, turn);
            break;
        default:
            if (Rayon) Launch(*Rayon, at, turn, Power * kRayImpulse);
            break;
    }
    // Drawn after the switch, so it cannot alter the power just fired. The crystal stays white
    // until the cooldown ends and then shows the new colour.
    StatePower = eng::Random::Range(0, kPowers);
    if (ImageCrystale) ImageCrystale->color = colours::kWhite;
}

void InfinityGauntlet::Confuse(float dx, float dy) {
    for (auto* pd : world().FindObjectsOfType<PlayerDirection>())
        if (pd != DirCode) {
            pd->Devx = dx;
            pd->Devy = dy;
        }
}

}  // namespace game::legacy
