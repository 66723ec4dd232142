/*
 * Each tick reads the stick, updates the stored aim, fires on a flick and then shows whether the
 * brush is ready. Firing sets Cooldown first, so the ready colours are skipped in that same tick.
 */
#include "legacy/pinceau.h"

#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace game::legacy {

void Pinceau::Start() {
    CommonStart();
    DetachAll(ob);
}

void Pinceau::Tint(eng::Color c) {
    if (TrailBaguette) TrailBaguette->startColor = TrailBaguette->startColor2 = c;
}

void Pinceau::FixedUpdate() {
    CountDown(yoyoPower);
    YoyoMoove = CountPushRead(Cooldown, rb, YoyoMoove, speed);
    // After a shot the counts 224 to 150 keep the old aim. A centred stick never overwrites it, so
    // a release still has a direction.
    if (YoyoMoove != eng::Vec2{} && Cooldown <= kAimFrom) YoyoPower = YoyoMoove;
    if (Cooldown <= 0) FlickRelease(YoyoMoove);
    if (directionChosen) {
        // Zero alpha hides the trail until the brush is ready.
        Tint({1, 1, 1, 0});
        directionChosen = false;
        if (Encre) Launch(*Encre, transform().position(), transform().rotation(), YoyoPower * kInkImpulse);
        if (ImageIsReady) ImageIsReady->color = colours::kWhite;
        yoyoPower = kHold;
        Cooldown = kCooldown;
        PlayPower(kVolume);
    }
    if (Cooldown <= 0) {
        Tint(ReadyColour(IsBlue));
        if (ImageIsReady) ImageIsReady->color = ReadyColour(IsBlue);
    }
}

}  // namespace game::legacy
