/*
 * Throws a fighter that touches it away from its middle. The collision only records the fighter,
 * swells the picture and starts the cooldown; the next FixedUpdate sets the speed and plays the
 * sound, and later ones shrink the picture until br is switched off. knockReturn, called by name,
 * ends the cooldown.
 */
#include "arena/bumper.h"

#include "fighter/char_hp.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/layers.h"

namespace game {

void bumper::Start() {
    if (!source)
        if (auto* o = world().Find("SoundEffect")) source = o->GetComponent<eng::AudioSource>();
    imageScaleVar = imageScale;
}

void bumper::SetImage(float s) {
    if (image) image->transform().SetLocalScale({s, s, 7});
}

void bumper::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (knockback || cooldown || !collision.gameObject || !layers::IsBodyLayer(collision.gameObject->layer()))
        return;
    CharHP* hp = collision.gameObject->GetComponentInParent<CharHP>();
    if (!hp) return;
    cooldown = true;
    perso = hp;
    colBody = hp->corps ? hp->corps->gameObject() : nullptr;
    knockback = true;
    imageScaleVar = imageScale * 1.5f;
    SetImage(imageScaleVar);
    Invoke("knockReturn", kCooldownSeconds);
    if (br) br->SetEnabled(true);
}

void bumper::FixedUpdate() {
    if (knockback) {
        knockback = false;
        if (perso && perso->corps && colBody) {
            // Normalizing makes the throw equally fast at any distance from the middle.
            const eng::Vec2 away =
                eng::Vec2(colBody->transform().position()) - eng::Vec2(transform().position());
            perso->corps->SetVelocity(away.Normalized() * kThrowSpeed);
        }
        if (source && bump) source->PlayOneShot(bump, 0.8f);
        return;
    }
    // From 1.5 times the rest size, the fifth division falls below it (1.5 / 1.61 = 0.93), and the
    // size snaps back to rest.
    imageScaleVar /= 1.1f;
    SetImage(imageScaleVar);
    if (imageScaleVar < imageScale) {
        imageScaleVar = imageScale;
        SetImage(imageScale);
        if (br) br->SetEnabled(false);
    }
}

void bumper::knockReturn() {
    cooldown = false;
    SetImage(imageScale);
}

bool bumper::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"knockReturn", &bumper::knockReturn}});
}

}  // namespace game
