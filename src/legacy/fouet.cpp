/*
 * Drags a physics tip toward a point held out from the arm and draws a line back to it. Each fixed
 * tick reads the stick, moves that point and adds the forces; the frame step only draws from the
 * resulting positions. Contacts and ticks share stopCounter: a hit fills it, the ticks spend it.
 */
#include "legacy/fouet.h"

#include "fighter/player_direction.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace game::legacy {

void fouet::Start() {
    if (filDuYoyo) nbFilCoin = filDuYoyo->positionCount();
    if (KnockBack) KnockBack->forceMagnitude = kKnockBack;
    if (KnockBackTaille) KnockBackTaille->SetRadius(kKnockBackRadius);
    CommonStart();
    if (PlayerOneOrTwo)
        if (eng::GameObject* hub = world().Find("bout2")) DirPlayer = hub->GetComponent<PlayerDirection>();
}

void fouet::FixedUpdate() {
    CountUp(timeFirsAtt);
    CountDown(yoyoPower);
    CountDown(Cooldown);
    YoyoMoove = ReadStick(YoyoMoove);
    const eng::Vec2 arm = Bras ? eng::Vec2(Bras->position()) : eng::Vec2(transform().position());
    const eng::Vec2 target = arm + YoyoMoove * kReach;
    PositionCible = {target.x, target.y, 0};
    if (rb) {
        if (yoyoPower <= 0) rb->SetConstraints(eng::FreezeNone);
        const eng::Vec2 toTarget = target - rb->position();
        rb->AddForce(YoyoMoove * speed * Step());
        // Multiplying the offset by its squared length makes the force cubic: 2 units away gives
        // 8, 4 units away gives 64, before the step is applied.
        rb->AddForce(toTarget * toTarget.SqrLength() * Step());
    }
    if (Cooldown <= 0) {
        const eng::Color trail = ReadyColour(IsBlue);
        if (TrailYOYO) TrailYOYO->trailColor.colorKeys = {{trail, 0}, {trail, 1}};
        if (ImageIsReady) ImageIsReady->color = ByLook(IsBlue, colours::kDeepBlue, colours::kDeepOrange);
    }
    // A hit divides the speed by 1.3 and these ticks by 1.4 each, so 35.7 falls to about 10 if no
    // force acts. Another hit starts the three ticks again.
    if (stopCounter >= 1 && rb) {
        stopCounter -= 1;
        rb->SetVelocity(rb->velocity() / kBrake);
    }
}

void fouet::LateUpdate() {
    if (!filDuYoyo || !Bras || !rb) return;
    const eng::Vec3 tip = eng::Vec3(rb->position());
    const eng::Vec3 arm = Bras->position();
    const eng::Vec3 mid = (tip + arm) * 0.5f;
    // The middle is given twice to fill a four-point line; a line with fewer positions takes just
    // the first ones, from the tip.
    const eng::Vec3 points[] = {tip, mid, mid, arm};
    for (int i = 0; i < 4 && i < filDuYoyo->positionCount(); ++i) filDuYoyo->SetPosition(i, points[i]);
}

void fouet::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("arme") || !rb) return;
    rb->SetVelocity(rb->velocity() / kHitBrake);
    stopCounter = kBrakeTicks;
}

}  // namespace game::legacy
