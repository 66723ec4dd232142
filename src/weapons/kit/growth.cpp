/*
 * Scales objects tick by tick and activates a knockback object on enable. The growth components
 * keep their size in a field between ticks and write it to the transform, with Bounded capping the
 * scale from above.
 */
#include "weapons/kit/growth.h"

#include <algorithm>

#include "platform/core/clone_map.h"
#include "platform/physics/physics.h"

namespace game {

namespace {
float Bounded(float s) {
    return std::min(s, kit::kMaxEffectScale);
}
}  // namespace

void explosion::FixedUpdate() {
    // A timeToReset of 3 waits two ticks (3 to 2, 2 to 1) and grows from the third.
    if (timeToReset >= 2) {
        timeToReset -= 1;
        return;
    }
    kit::SetUniformScale(*gameObject(), Bounded(taille));
    taille = Bounded(taille + 1);
}

void explosionHitBox::Reset() {
    taille = Bounded(tailleFixe);
    kit::SetUniformScale(*gameObject(), taille);
}

void explosionHitBox::FixedUpdate() {
    kit::SetUniformScale(*gameObject(), taille);
    taille = Bounded(taille + Inc);
}

void explsionActiveKnockBack::OnEnable() {
    if (KnockBack)
        KnockBack->SetActive(true);
    else
        missing_.Missing(*this, "no knockback object to activate");
}

void expandT::Start() {
    startTaille = transform().localScale();
    started_ = true;
}

void expandT::FixedUpdate() {
    // With grow 1 and a scale of 1, expand runs 0.5, 1, 1.5 and the scale 1.5, 2.5, 4.
    expand += grow * 0.5f;
    const eng::Vec3 s = transform().localScale();
    transform().SetLocalScale({Bounded(s.x + expand), Bounded(s.y + expand), Bounded(s.z + expand)});
}

void expandT::OnDisable() {
    // Without this guard, a disable before Start would overwrite the scale with the default
    // startTaille.
    if (started_) transform().SetLocalScale(startTaille);
    expand = 0;
}

void explosionHitBox::RemapReferences(const eng::CloneMap& m) {
    m.All(explose);
}

void explsionActiveKnockBack::RemapReferences(const eng::CloneMap& m) {
    m.All(KnockBack);
}

}  // namespace game
