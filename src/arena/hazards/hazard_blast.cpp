/*
 * Runs one blast each time its object is switched on: enabling resets the tick and plays the
 * sound, the first physics step deals the damage, and later steps only grow and fade the picture
 * until the object switches itself off.
 */
#include "arena/hazards/hazard_blast.h"

#include <algorithm>
#include <vector>

#include "fighter/char_hp.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/game_manager.h"
#include "state/layers.h"

namespace game {

namespace {
std::uint32_t BodyMask() {
    std::uint32_t mask = 0;
    for (int l : layers::kBody) mask |= 1u << l;
    return mask;
}
}  // namespace

void HazardBlast::OnEnable() {
    tick = 0;
    Draw();
    if (boom)
        if (auto* o = world().Find("SoundEffect"))
            if (auto* src = o->GetComponent<eng::AudioSource>()) src->PlayOneShot(boom, 0.6f);
}

void HazardBlast::Strike() {
    // A query rather than contacts: the blast hurts whoever is inside when it goes off, each
    // fighter once however many of its parts are caught.
    const bool queriesHitTriggers = eng::Physics2D::queriesHitTriggers;
    // This setting is shared by all queries: trigger parts must count here, and the old value goes
    // back straight after.
    eng::Physics2D::queriesHitTriggers = true;
    const auto parts =
        eng::Physics2D::OverlapCircleAll(eng::Vec2(transform().position()), radius, BodyMask());
    eng::Physics2D::queriesHitTriggers = queriesHitTriggers;
    const GameManager* gm = GameManager::instance.get();
    if (!gm) gm = world().FindObjectOfType<GameManager>(true);
    const float mult = gm ? gm->damageMult : 1.0f;
    std::vector<CharHP*> hurt;
    for (eng::Collider2D* c : parts) {
        // Parts find their fighter through their parents, and the list stops a second part from
        // hurting it again.
        CharHP* hp = c->gameObject()->GetComponentInParent<CharHP>();
        if (!hp || std::find(hurt.begin(), hurt.end(), hp) != hurt.end()) continue;
        hurt.push_back(hp);
        hp->ApplyDamage(damage * mult);
    }
}

void HazardBlast::Draw() {
    const float k =
        lifeTicks > 0 ? std::min(1.0f, static_cast<float>(tick) / static_cast<float>(lifeTicks)) : 1;
    if (ring) {
        // With radius 4, the ring grows from 2.8 to 8 across.
        const float d = radius * 2 * (0.35f + 0.65f * k);
        ring->transform().SetLocalScale({d, d, 1});
        ring->color.a = 0.85f * (1 - k);
    }
    if (flash) {
        const float d = radius * (1.1f - 0.8f * k);
        flash->transform().SetLocalScale({d, d, 1});
        flash->color.a = 1 - k;
    }
}

void HazardBlast::FixedUpdate() {
    // Strike must precede the increment, or tick would never be 0 here.
    if (tick == 0) Strike();
    ++tick;
    Draw();
    if (tick >= lifeTicks) gameObject()->SetActive(false);
}

}  // namespace game
