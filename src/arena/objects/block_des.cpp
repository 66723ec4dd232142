/*
 * Wears a block down with each counted weapon hit, darkening its picture and, if Block is set,
 * playing one of three sounds. At zero the object switches itself off, and OnDisable then restores
 * its health and colour for the next use.
 */
#include "arena/objects/block_des.h"

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void BlockDes::FindSource() {
    if (!Block || source) return;
    if (auto* o = world().Find("SoundEffect")) source = o->GetComponent<eng::AudioSource>();
}

void BlockDes::Awake() {
    FindSource();
}

void BlockDes::Start() {
    // Tries again in case Block was set or the sound object created after Awake.
    FindSource();
    Hp = MaxHp;
}

void BlockDes::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (!other || !other->CompareTag("arme")) return;
    if (other->transform().parent() == transform().parent()) return;
    Hp -= kWearPerHit;
    if (Hp <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    // With MaxHp 1, three hits leave 0.82, used as the grey level and, through Hp, as the sound's
    // volume.
    const float left = MaxHp > 0 ? Hp / MaxHp : 0;
    if (AppBlock) AppBlock->color = eng::Color(left, left, left, 1);
    if (Block && source) {
        const eng::ClipPtr clips[3] = {CoupArme1, CoupArme2, CoupArme3};
        const eng::ClipPtr& clip = clips[eng::Random::Range(0, 3)];
        if (clip) source->PlayOneShot(clip, Hp);
    }
}

void BlockDes::OnDisable() {
    Hp = MaxHp;
    if (AppBlock) AppBlock->color = eng::Color::White();
}

}  // namespace game
