/*
 * Runs the magnet: a controller that draws one of three powers at random and three abilities that
 * all work on the magnet's own body. The controller turns the drawn number into an ability through
 * AbilityFor, and the abilities ask it back which hand holds the magnet and whether its hinge is
 * closed. That hinge is shared state: LaunchMagnet opens it to let the magnet fly, which also
 * stops the controller's aim force, and regrab closes it again. Effect fields are made once and
 * then switched on and off for later uses.
 */
#include "weapons/ranged/magnet/magnet.h"

#include <string>

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/power_draw.h"
#include "weapons/kit/timers.h"

namespace game {

namespace {

// The holder's rigid body of a limb list on the magnet's side (0 for the first hand).
eng::Rigidbody2D* OnSide(const std::vector<eng::Rigidbody2D*>& limbs, bool first) {
    // A limb list that is too short gives null, so callers test the result before turning
    // anything.
    const std::size_t k = first ? 0 : 1;
    return k < limbs.size() ? limbs[k] : nullptr;
}

// The team's ability layer for its weapon layer, and back (other layers stay).
int ToAbilityLayer(int layer) {
    const int team = layers::TeamOfLayer(layer);
    return team >= 0 && layer == layers::WeaponLayer(team) ? layers::AbilityLayer(team) : layer;
}
// The inverse of ToAbilityLayer, so a launch followed by a regrab ends on the weapon layer it
// began with.
int ToWeaponLayer(int layer) {
    const int team = layers::TeamOfLayer(layer);
    return team >= 0 && layer == layers::AbilityLayer(team) ? layers::WeaponLayer(team) : layer;
}

}  // namespace

// ---------------- magnetCont ----------------

void magnetCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                            int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
    // Drawn at set-up too, so the first shot already has a power and a matching colour.
    DrawPower();
    // A team number outside 0 to 3 leaves the horseshoe in the colour it was built with.
    if (spWeap && NumTeam >= 0 && NumTeam < static_cast<int>(colTeam.size()))
        spWeap->color = colTeam[static_cast<std::size_t>(NumTeam)];
}

void magnetCont::OnBound(PlayerDirection& /*owner*/) {
    if (!hj || !Rb || !rbAttached) return;
    // Bound with its origin (the poles) on the limb, the hinge would hold the grip that far from
    // the hand: the hand takes the grip at its centre, and a magnet coming back lands there.
    hj->autoConfigureConnectedAnchor = false;
    // Zero is the limb's own centre. The anchor and the magnet's place are both settled before the
    // hinge is rebuilt from them.
    hj->SetConnectedAnchor({});
    kit::IntoHand(*Rb, *hj, *rbAttached);
    hj->Rebuild();
}

void magnetCont::DrawPower() {
    AbilityActive = kit::DrawFree(kPowers);
    ShowReadyColour();
}

void magnetCont::UpdateIndicator() {
    if (TimeAbilityActive == 0) DrawPower();
}

void magnetCont::activePower(int numAbility, int NumTeam) {
    // A number the weapon data does not have stops here, before the base class starts anything.
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    eng::Log::Info("numAbility " + std::to_string(numAbility));
    WeaponController::activePower(numAbility, NumTeam);
}

// Range-checked, since the number indexes a fixed array of three.
ABILITY_CLASS* magnetCont::AbilityFor(int numAbility) {
    if (numAbility < 0 || numAbility >= kPowers) return nullptr;
    return Abilities[static_cast<std::size_t>(numAbility)];
}

// False also when there is no owner or the owner has no hands listed. The abilities treat a
// missing controller as the first hand.
bool magnetCont::InFirstHand() const {
    const PlayerDirection* owner = playDir.get();
    return owner && !owner->mainsR.empty() && rbAttached.get() == owner->mainsR[0];
}

void magnetCont::AimForce() {
    // An open hinge means the magnet is flying, and the aim must not steer it then.
    if (Rb && hj && hj->enabled())
        Rb->AddForce(direction * (maniment * static_cast<float>(eng::Time::fixedDeltaTime())));
}

void magnetCont::AfterFiring() {
    // A centred aim has no side, so the last facing stays.
    if (direction.x == 0) return;
    const bool mirrored = direction.x < 0;
    for (eng::SpriteRenderer* s : {sp, spWeap})
        if (s) s->flipY = mirrored;
}

// A clone must point at its own abilities, pictures and body; a pointer left out here would still
// act on the object it was copied from.
void magnetCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(Abilities, spWeap, Rb);
}

// ---------------- magnetGrab ----------------

void magnetGrab::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    // Replaces the base activation, because the field lives in the world and is reused instead of
    // being made anew at each shot.
    KeepActivation(timeAb, playdirPl);
    kit::PlayOnce(source.get(), champ, kFieldVolume);
    if (!FirstTime) {
        // Its own entry follows the one the ability number names.
        if (eng::GameObject* field = MakeEffect(numAbility + 1, rbMagn, playdirPl, TeamAb)) {
            // FirstTime is set only once a field exists, so a failed creation is tried again at
            // the next use.
            Grab = field;
            effect = field->GetComponent<EFFECT_CLASS>();
            FirstTime = true;
        }
        if (playdirPl) {
            const bool first = !magn || magn->InFirstHand();
            bras = OnSide(playdirPl->BrasR, first);
            main = OnSide(playdirPl->mainsR, first);
            PlayerParent = playdirPl->gameObject();
        }
    }
    if (eng::GameObject* field = Grab.get()) {
        // Off, moved, then on: the field restarts at the poles even if it was still active, and is
        // not dragged across the scene while switched on.
        field->SetActive(false);
        if (rbMagn) kit::Place(*field, rbMagn->position(), field->transform().rotation());
        field->SetActive(true);
    }
    grab = false;
}

void magnetGrab::Act() {
    if (eng::GameObject* field = Grab.get(); field && PosGrab) {
        eng::Transform& t = field->transform();
        // The step shrinks with the distance. With a ratio of 5, a gap of 10 closes by 2, then by
        // 1.6, and so on; a ratio of 1 would jump there at once. Only x and y move, z is kept.
        const eng::Vec3 to = PosGrab->position() - t.position();
        t.SetPosition(t.position() + eng::Vec3(to.x / ratio, to.y / ratio, 0));
    }
    const PlayerDirection* owner = playDir.get();
    if (!owner || owner->direction != eng::Vec2{}) return;
    // PowerHit is the aim of the shot, not the live one. An angle of 0 gives a rotation of 90.
    const float angle = kit::AngleOf(PowerHit) + 90;
    for (eng::Rigidbody2D* rb : {main.get(), bras.get(), rbMagn})
        if (rb) rb->MoveRotation(angle);
}

void magnetGrab::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(magn, rbMagn, Grab, PlayerParent, bras, main, PosGrab);
}

// ---------------- polariseMagnet ----------------

bool polariseMagnet::CallMethod(std::string_view method) {
    // Invoke in inversePol finds the method by this string, so the two spellings must agree.
    return eng::Dispatch(this, method, {{"chPolEff", &polariseMagnet::chPolEff}});
}

void polariseMagnet::OnEffectCreated(eng::GameObject& effectObject) {
    Flow = &effectObject;
    aef = effectObject.GetComponent<eng::AreaEffector2D>();
    spChamp = effectObject.GetComponentInChildren<eng::SpriteRenderer>(true);
    eng::Transform& t = effectObject.transform();
    // The looks are found by position among the field's children, so their order in the template
    // matters. A missing child leaves its reference empty, and each use checks for that.
    if (t.childCount() > 1) attract = t.GetChild(1)->gameObject();
    if (t.childCount() > 2) reject = t.GetChild(2)->gameObject();
}

// Sets every part back to attraction, because the previous use may have ended while repelling.
void polariseMagnet::OnActivated() {
    kit::PlayOnce(source.get(), magnAttire, kVolume);
    if (Flow) Flow->SetActive(true);
    if (attract) attract->SetActive(true);
    if (reject) reject->SetActive(false);
    if (spChamp) spChamp->color = colCh[0];
    // The sign of the force is the polarity: negative here to pull, positive in chPolEff to push.
    if (aef) aef->forceMagnitude = -powerMagn;
    contact = false;
}

void polariseMagnet::Act() {
    const PlayerDirection* owner = playDir.get();
    if (!owner) return;
    const float angle = kit::AngleOf(owner->dirPower) + rotCor;
    if (rbMagn) rbMagn->MoveRotation(angle);
    const bool first = !magn || magn->InFirstHand();
    if (eng::Rigidbody2D* arm = OnSide(owner->BrasR, first)) arm->MoveRotation(angle);
    if (eng::Rigidbody2D* body = owner->AvanceCorps) {
        const eng::Vec2 v = body->velocity();
        // Only the downward part is damped: -8 becomes -4, while sideways speed stays as it is.
        if (v.y < 0) body->SetVelocity({v.x, v.y / 2});
    }
}

void polariseMagnet::OnFinished() {
    if (Flow) Flow->SetActive(false);
}

void polariseMagnet::OnCollisionEnter2D(const eng::Collision2D& /*collision*/) {
    // Collision callbacks can reach a disabled component as well, so a touch counts only while the
    // power is on.
    if (enabled()) inversePol();
}

void polariseMagnet::inversePol() {
    // Further touches must not schedule another flip; OnActivated clears the flag for the next
    // use.
    if (contact) return;
    contact = true;
    kit::PlayOnce(source.get(), magnEloigne, kVolume);
    Invoke("chPolEff", kFlipDelay);
}

void polariseMagnet::chPolEff() {
    if (aef) aef->forceMagnitude = powerMagn;
    if (spChamp) spChamp->color = colCh[1];
    if (attract) attract->SetActive(false);
    if (reject) reject->SetActive(true);
}

void polariseMagnet::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(magn, rbMagn, Flow, aef, spChamp, attract, reject);
}

// ---------------- LaunchMagnet ----------------

bool LaunchMagnet::Flying() const {
    // The hinge itself is the flight state; no separate flag has to be kept in step with it.
    return magn && magn->hj && !magn->hj->enabled();
}

void LaunchMagnet::OnActivated() {
    if (Flow) Flow->SetActive(false);
    // Opened before the impulse, or the launch would pull the holder along.
    if (magn && magn->hj) magn->hj->SetEnabled(false);
    if (rbMagn) {
        // Old motion is cleared so that the launch depends only on the aim and LaunchSpeed.
        rbMagn->SetVelocity({});
        rbMagn->AddForce(PowerHit * LaunchSpeed, eng::ForceMode::Impulse);
    }
    if (telep) telep->SetEnabled(true);
    Contact = false;
    gameObject()->SetLayer(ToAbilityLayer(gameObject()->layer()));
}

void LaunchMagnet::OnCollisionEnter2D(const eng::Collision2D& /*collision*/) {
    // Touches in the hand are ignored, and so is every hit after the first.
    if (!Flying() || Contact) return;
    Contact = true;
    if (rbMagn) {
        rbMagn->SetFreezeRotation(true);
        rbMagn->SetDrag(kStuckDrag);
    }
    if (Flow) Flow->SetActive(true);
}

void LaunchMagnet::Countdown() {
    time -= 1;
    if (magn && magn->rbAttached && rbMagn)
        dist = (magn->rbAttached->position() - rbMagn->position()).SqrLength();
    // The time may run below zero while the field is still active; the head waits for it. A head
    // that has hit nothing has its field off, so the time alone decides.
    if (time <= 0 && !(Flow && Flow->activeSelf())) regrab();
}

void LaunchMagnet::regrab() {
    if (rbMagn) {
        // Undoes the drag and the frozen rotation of a stuck head, which would otherwise stay on
        // in the hand.
        rbMagn->SetDrag(0);
        rbMagn->SetConstraints(eng::FreezeNone);
    }
    Finish();
    // Moved into the hand before the hinge closes in the next step; closing it at a distance would
    // yank holder and magnet together.
    if (magn && magn->hj && rbMagn && magn->rbAttached) kit::IntoHand(*rbMagn, *magn->hj, *magn->rbAttached);
    if (magn && magn->hj) magn->hj->SetEnabled(true);
    gameObject()->SetLayer(ToWeaponLayer(gameObject()->layer()));
    // Only a flying head may go through portals: held, it would drag its holder after it.
    if (telep) telep->SetEnabled(false);
}

void LaunchMagnet::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(magn, rbMagn, telep, Flow);
}

}  // namespace game
