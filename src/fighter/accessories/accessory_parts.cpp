/*
 * Keeps worn accessories matched to their fighter: colours copied from the head, a hinge tied to
 * the parent's body, sprites flipped with the aim. A template has no wearer, so the components
 * look for theirs by climbing the parents once the copy is worn, then work from it each frame,
 * each physics step or on a timer. Whatever is not found stays null and the later steps skip it.
 * Links between parts of one accessory go through RemapReferences instead.
 */
#include "fighter/accessories/accessory_parts.h"

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace game {

namespace {
constexpr float kColorDelay = 0.1f;
constexpr float kFirstIncline = 0.7f, kInclineEvery = 0.4f;
constexpr float kTurnThreshold = 0.1f;

void Paint(const eng::Ref<eng::SpriteRenderer>& sprite, eng::Color c) {
    if (sprite) sprite->color = c;
}
}  // namespace

eng::Color ShadeColor(eng::Color c) {
    eng::Color s{2 * c.r * c.g, 2 * c.g * c.b, 2 * c.r * c.b, 1};
    // Pure red (1, 0, 0) has products that are all 0, so it is halved to (0.5, 0, 0), which passes
    // the next test.
    if (s.r + s.g + s.b < 0.3f) s = {0.5f * c.r, 0.5f * c.g, 0.5f * c.b, 1};
    // Reached only by a colour that was just halved, as products kept above sum to at least 0.3.
    // Black ends as (0.3, 0.3, 0.3).
    if (s.r + s.g + s.b < 0.1f) s = {c.r + 0.3f, c.g + 0.3f, 0.3f, 1};
    return s;
}

PlayerDirection* FindWearer(const eng::GameObject& part) {
    // Climbs one ancestor at a time and searches down each of its children, so the nearest hub
    // wins.
    for (const eng::Transform* t = part.transform().parent(); t; t = t->parent())
        for (const eng::Transform* child : t->children())
            if (auto* pd = child->gameObject()->GetComponentInChildren<PlayerDirection>(true)) return pd;
    return nullptr;
}

// ---- adaptSkin ----

void adaptSkin::Start() {
    if (tete) return;
    for (const eng::Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject()->CompareTag("tete")) {
            // The climb ends at the first tagged ancestor even if it has no sprite; tete is then
            // null and Update does nothing.
            tete = t->gameObject()->GetComponent<eng::SpriteRenderer>();
            return;
        }
}

void adaptSkin::Update() {
    if (!tete) return;
    const eng::Color c = tete->color;
    Paint(sp[0], c);
    if (iron) Paint(sp[1], ShadeColor(c));
}

void adaptSkin::RemapReferences(const eng::CloneMap& map) {
    map.All(tete, sp);
}

// ---- getColor ----

void getColor::Start() {
    Invoke("SetColor", kColorDelay);
}

// Reads the colour once, so a later repaint of the head is not followed, unlike adaptSkin. When
// both flags are set, iron wins over particle.
void getColor::SetColor() {
    const eng::Transform* parent = transform().parent();
    const auto* own = parent ? parent->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!own) return;
    const eng::Color c = own->color;
    if (iron) {
        Paint(sp[0], c);
        Paint(sp[1], ShadeColor(c));
    } else if (particle) {
        if (ps) ps->startColor = ps->startColor2 = c;
    } else {
        Paint(sp[0], c);
    }
}

bool getColor::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"SetColor", &getColor::SetColor}});
}

void getColor::RemapReferences(const eng::CloneMap& map) {
    map.All(sp, ps);
}

// ---- compSkin ----

void compSkin::Start() {
    const eng::Transform* parent = transform().parent();
    auto* body = parent ? parent->gameObject()->GetComponent<eng::Rigidbody2D>() : nullptr;
    if (!hj || !body) return;
    // Hinged where the transforms put it: the bodies may not have followed a move of the fighter yet.
    hj->autoConfigureConnectedAnchor = false;
    // The anchor goes from the part's space to world space, then into the parent's, where the
    // connected anchor is measured.
    hj->SetConnectedAnchor(parent->InverseTransformPoint(transform().TransformPoint(hj->anchor())));
    hj->SetConnectedBody(body);
}

void compSkin::RemapReferences(const eng::CloneMap& map) {
    map.All(hj);
}

// ---- dirAdapatSkin ----

void dirAdapatSkin::Start() {
    // Looks exactly two levels up and does not climb further, so the object must hang directly
    // under the head.
    const eng::Transform* parent = transform().parent();
    const eng::Transform* grand = parent ? parent->parent() : nullptr;
    if (grand)
        for (const eng::Transform* child : grand->children())
            if (auto* pd = child->gameObject()->GetComponentInChildren<PlayerDirection>(true)) {
                dir = pd;
                break;
            }
    sp = GetComponent<eng::SpriteRenderer>();
}

void dirAdapatSkin::FixedUpdate() {
    if (!dir || !sp) return;
    const float x = dir->direction.x;
    if (x != 0) sp->flipX = x < 0;
}

// ---- SkinOrientation ----

void SkinOrientation::Start() {
    skin = GetComponent<eng::SpriteRenderer>();
    if (!dir) dir = FindWearer(*gameObject());
    InvokeRepeating("inclineTime", kFirstIncline, kInclineEvery);
}

void SkinOrientation::inclineTime() {
    if (dir) {
        const eng::Vec2 aim = dir->direction;
        if (aim.x != 0 || aim.y != 0) direction = aim;
    }
    if (!skin) return;
    // With orientation -1, an aim x of -0.8 gives 0.8 and counts as above. While direction is
    // still zero v is 0, which counts as below.
    const float v = direction.x * orientation;
    if (v == kTurnThreshold) return;
    const bool above = v > kTurnThreshold;
    if (reverse)
        skin->flipX = above;
    else if (xy)
        skin->flipY = !above;
    else
        skin->flipX = !above;
}

bool SkinOrientation::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"inclineTime", &SkinOrientation::inclineTime}});
}

// ---- SetTextOrder ----

void SetTextOrder::Start() {
    if (mRend) mRend->sortingOrder = ord;
}

void SetTextOrder::RemapReferences(const eng::CloneMap& map) {
    map.All(mRend);
}

}  // namespace game
