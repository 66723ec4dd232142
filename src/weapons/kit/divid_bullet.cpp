#include "weapons/kit/divid_bullet.h"

#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/effect.h"

namespace game {

bool dividBullet::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"removeInvis", &dividBullet::removeInvis}});
}

void dividBullet::Awake() {
    if (!cc) cc = GetComponent<eng::CircleCollider2D>();
}

int dividBullet::Team() const {
    if (eff) return eff->teamEffect;
    return 0;
}

void dividBullet::OnEnable() {
    // Switched on by a contact, the collider stays off until the mate is visible again.
    if (cc && !fcont) cc->SetEnabled(true);
}

void dividBullet::OnTriggerEnter2D(eng::Collider2D& c) {
    if (contact || fcont) return;
    if (!eff) missing_.Missing(*this, "no effect of its own: hides team 0's fighters");
    if (c.gameObject()->layer() != layers::BodyLayer(Team())) return;
    if (cc) cc->SetEnabled(false);
    fcont = true;
    collid = &c;
    SetEnabled(true);
}

void dividBullet::FixedUpdate() {
    // Switched on with no mate touched (a template that starts it on): nothing to hide.
    eng::Transform* parent = collid ? collid->transform().parent() : nullptr;
    if (parent && !contact) {
        player = parent->gameObject();
        contact = true;
        Invoke("removeInvis", kInvisibleSeconds);
        sp = player->GetComponentsInChildren<eng::SpriteRenderer>(true);
        for (auto* s : sp) {
            s->color.a = kHiddenAlpha;
            if (!s->gameObject()->CompareTag("arme")) s->gameObject()->SetLayer(layers::kIntangible);
        }
    }
    SetEnabled(false);
}

void dividBullet::removeInvis() {
    const int bodyLayer = layers::BodyLayer(Team());
    // The mate may have gone since (its sprites with it): only live ones are restored.
    if (player)
        for (auto* s : player->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
            s->color.a = 1;
            if (!s->gameObject()->CompareTag("arme"))
                s->gameObject()->SetLayer(bodyLayer >= 0 ? bodyLayer : layers::kBody[0]);
        }
    sp.clear();
    contact = false;
    fcont = false;
    if (cc) cc->SetEnabled(true);
}

void dividBullet::RemapReferences(const eng::CloneMap& m) {
    m.All(player, collid, cc, eff, sp);
}

}  // namespace game
