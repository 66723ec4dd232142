/*
 * Shows a fighter's health as a bar floating over the head. ChangeHP resizes and recolours the
 * fill, shows the sprites and restarts a countdown; FixedUpdate runs it down, then hides them and
 * disables the component until the next change. The fill has no width until calcMaxHP has read the
 * starting health.
 */
#include "fighter/barre.h"

#include <algorithm>

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr float kMaxShown = 10;
constexpr float kMaxHpDelay = 0.1f;
}  // namespace

void barre::Start() {
    script = this;
    if (auto* obj = world().Find("GameManager")) gManag = obj->GetComponent<GameManager>();
    if (!gManag) gManag = GameManager::instance;
    // No manager at all counts as bars off.
    const bool bars = gManag ? gManag->HealthBar : false;
    if (!bars)
        for (auto* s : bar)
            if (s) s->color.a = 0;
    Invoke("calcMaxHP", kMaxHpDelay);
}

void barre::calcMaxHP() {
    if (hp) MaxHp = hp->Hp;
}

float barre::Fraction(float health) const {
    if (!(MaxHp > 0)) return 0;
    // With MaxHp 10, a health of 4 gives 0.4.
    return std::clamp(health, 0.0f, kMaxShown) / MaxHp;
}

void barre::ShowSprites(bool on) {
    for (auto* s : bar)
        if (s) s->SetEnabled(on);
}

void barre::ChangeHP(float health) {
    num = kShowTicks;
    SetEnabled(true);
    ShowSprites(true);
    const float f = Fraction(health);
    if (eng::SpriteRenderer* fill = bar[0]) {
        eng::Transform& t = fill->transform();
        const eng::Vec3 s = t.localScale();
        const eng::Vec3 p = t.localPosition();
        t.SetLocalScale({f, s.y, s.z});
        // Moving the centre keeps the right end fixed at 2.46: at f = 0.5 the centre is 1.23 and
        // the fill spans 0 to 2.46.
        t.SetLocalPosition({kHalfWidth - f * kHalfWidth, p.y, p.z});
        // The team is known only once the arena set-up placed the fighter.
        const float alpha = fill->color.a;
        fill->color = eng::style::TeamColor(hp ? hp->TeamP : 0);
        // Restores the alpha that TeamColor replaced, so a bar hidden by the setting stays
        // transparent.
        fill->color.a = alpha;
    }
}

void barre::FixedUpdate() {
    num -= 1;
    // From 150, num reaches -1 on the 151st step, and only then does the bar hide.
    if (num < 0) {
        ShowSprites(false);
        SetEnabled(false);
    }
}

// The bar floats level over the head wherever the ragdoll goes.
void barre::LateUpdate() {
    const PlayerDirection* pd = hp ? hp->playerData : nullptr;
    if (!pd || !pd->tete) return;
    const eng::Vec2 head = pd->tete->position();
    transform().SetPosition({head.x, head.y + kAboveHead, 0});
    transform().SetRotation(0);
}

bool barre::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"calcMaxHP", &barre::calcMaxHP}});
}

}  // namespace game
