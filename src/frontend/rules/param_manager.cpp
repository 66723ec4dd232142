/*
 * Runs the panel for the match rules: four on/off switches and three sliders whose values live in
 * the GameManager. InitParam copies the rules to the texts, icons, gauges and sliders. In the
 * other direction, a touch goes through checkTouch to Toggle, and a moved slider calls its change
 * handler; both write the rule at once. OnEnable finds the managers and fills the panel before it
 * binds the handlers for the first time. Without a GameManager the rules are neither shown nor
 * changed.
 */
#include "frontend/rules/param_manager.h"

#include <cmath>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace game {

namespace {

// Slider mappings (slider 0..1 to the rule and back).
constexpr float kDamageSpan = 5;
// Jump time runs from 5 to 55 and jump force from 50 to 300. The defaults of 30 and 175 both fall
// on slider position 0.5.
constexpr float kJumpTimeMin = 5, kJumpTimeSpan = 50;
constexpr float kJumpForceMin = 50, kJumpForceSpan = 250;
// Below this effects volume the gravity switch does not click.
constexpr float kGravityClickVolume = 0.1f;

// This and the helpers below skip an empty reference, so a panel may leave out a text, icon, gauge
// or slider. SliderValue then reads 0.
void SetText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void SetTexts(const std::array<eng::Ref<eng::Text>, 2>& texts, const std::string& s) {
    for (auto& t : texts) SetText(t, s);
}
void Show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
// The two state marks: [0] with "ON", [1] with "OFF".
void Marks(const std::array<eng::Ref<eng::GameObject>, 2>& marks, bool on) {
    Show(marks[0], on);
    Show(marks[1], !on);
}
void Fill(const eng::Ref<eng::Image>& gauge, float v) {
    if (gauge) gauge->fillAmount = v;
}
void SetSlider(const eng::Ref<eng::Slider>& s, float v) {
    if (s) s->SetValue(v);
}
float SliderValue(const eng::Ref<eng::Slider>& s) {
    return s ? s->value() : 0.0f;
}

}  // namespace

// Two decimals at most, without trailing zeros: 1.5 goes from "1.50" to "1.5", and 30 from "30.00"
// over "30." to "30". The point stops the stripping before it reaches the zeros of the whole part.
// A tiny negative such as -0.001 ends as "-0", which becomes "0".
std::string ParamManager::ShortNumber(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// Snaps the factor to steps of 0.1 between 0 and 5. Slider 0.333 stands for 1.665, or 16.65 steps,
// which rounds to 17 and gives 1.7.
float ParamManager::DamageFromSlider(float v) {
    // nearbyint rounds a half to the even integer (the default rounding mode).
    return std::nearbyint(v * kDamageSpan / 0.1f) * 0.1f;
}

void ParamManager::OnEnable() {
    if (auto* obj = world().Find("GameManager")) Gmanaj = obj->GetComponent<GameManager>();
    if (!Menumanaj) Menumanaj = world().Find("MenuManager");
    // On the first showing this runs before the handlers are bound, so filling the sliders does
    // not call them. On later showings it can.
    InitParam();
    // Bound once: a panel shown again must not call its handlers twice per change.
    if (!bound_) {
        bound_ = true;
        // The handlers stay in the sliders' lists, so they hold a Ref and test it before each call
        // instead of relying on a bare this.
        eng::Ref<ParamManager> self(this);
        if (DamMultbar)
            DamMultbar->onValueChanged.push_back([self](float v) {
                if (self) self->damMultChange(v);
            });
        if (JumpTimebar)
            JumpTimebar->onValueChanged.push_back([self](float v) {
                if (self) self->JumpTimeChange(v);
            });
        if (JumpForcebar)
            JumpForcebar->onValueChanged.push_back([self](float v) {
                if (self) self->JumpForceChange(v);
            });
    }
}

void ParamManager::InitParam() {
    GameManager* gm = Gmanaj.get();
    if (!gm) return;

    SetText(Gravity, "Gravity");
    SetText(gravityOn, gm->Gravity ? "ON" : "OFF");
    Marks(ON_OFF_G, gm->Gravity);

    // Instant knock-out is on while hazard damage (Damage) is off.
    SetText(Damage, "Instant K.O");
    SetText(instantKo, gm->Damage ? "OFF" : "ON");
    Show(iconKoOff, gm->Damage);
    Show(iconKoOn, !gm->Damage);
    Marks(ON_OFF_D, !gm->Damage);

    // This pair of icons is wired the other way round from the two others.
    SetText(Shield, "Energy Shield");
    SetText(energyShieldOn, gm->EnergyShield ? "ON" : "OFF");
    Show(iconShieldOn, !gm->EnergyShield);
    Show(iconShieldOff, gm->EnergyShield);
    Marks(ON_OFF_S, gm->EnergyShield);

    SetText(bullet, "Bullet Collision");
    SetText(bulletCollOn, gm->bulletColWall ? "ON" : "OFF");
    Show(iconCollisionOn, gm->bulletColWall);
    Show(iconCollisionOff, !gm->bulletColWall);
    Marks(ON_OFF_B, gm->bulletColWall);

    // Setting a slider runs its handler when the value changes.
    SetSlider(DamMultbar, gm->damageMult * 0.2f);
    SetTexts(DamMult, "x" + ShortNumber(SliderValue(DamMultbar) * kDamageSpan));
    SetSlider(JumpTimebar, (gm->jumpTime - kJumpTimeMin) / kJumpTimeSpan);
    SetTexts(JumpTime, ShortNumber(SliderValue(JumpTimebar) * kJumpTimeSpan + kJumpTimeMin));
    SetSlider(JumpForcebar, (gm->jumpForce - kJumpForceMin) / kJumpForceSpan);
    SetTexts(JumpForce, ShortNumber(SliderValue(JumpForcebar) * kJumpForceSpan + kJumpForceMin));

    // The change handlers fill the gauges too, but they do not run on the first showing or when a
    // slider already has its value, so the gauges are set here in any case.
    Fill(JumpForceBar, SliderValue(JumpForcebar));
    Fill(JumpTimeBar, SliderValue(JumpTimebar));
    Fill(DamBar, SliderValue(DamMultbar));

    eng::Log::Info("jump time slider " + ShortNumber(SliderValue(JumpTimebar)) + " jumpTime " +
                   ShortNumber(gm->jumpTime));
}

void ParamManager::Update() {
    // Only the start of a touch counts; a finger held down or dragged does not flip a switch again
    // on each update.
    for (const eng::Touch& t : eng::Input::touches())
        if (t.phase == eng::TouchPhase::Began) checkTouch(t.position.x, t.position.y, 0);
}

void ParamManager::checkTouch(float x, float y, float /*z*/) {
    // The switches' hit areas are interface rectangles of the panel, found by their names.
    const eng::Vec2 at{x, y};
    // Rectangles can overlap, so the search goes on past those whose names Toggle does not know
    // and ends at the first switch. One touch therefore flips one switch at most.
    for (auto* rt : gameObject()->GetComponentsInChildren<eng::RectTransform>())
        if (rt->laidOut() && rt->ContainsScreenPoint(at) && Toggle(rt->gameObject()->name())) return;
}

// True means that name was a switch and its rule has been flipped; checkTouch goes on searching on
// false.
bool ParamManager::Toggle(std::string_view name) {
    GameManager* gm = Gmanaj.get();
    if (!gm) return false;
    if (name == "DamCol") {
        Click(true);
        gm->Damage = !gm->Damage;
    } else if (name == "GravCol") {
        Click(gm->VolumeSoundEffect >= kGravityClickVolume);
        gm->Gravity = !gm->Gravity;
    } else if (name == "ShieldCol") {
        Click(true);
        gm->EnergyShield = !gm->EnergyShield;
    } else if (name == "bullCol") {
        Click(true);
        gm->bulletColWall = !gm->bulletColWall;
    } else {
        return false;
    }
    // Redraws the whole panel from the rules, so no switch needs display code of its own. It has
    // to follow the flip, or the old state would be shown.
    InitParam();
    PlayMenu(Bip1);
    return true;
}

// Plays from the panel's own source at the effects volume, whereas PlayMenu uses the menu
// manager's source and passes no volume.
void ParamManager::Click(bool audible) {
    if (audible && source && clickSound && Gmanaj) source->PlayOneShot(clickSound, Gmanaj->VolumeSoundEffect);
}

void ParamManager::PlayMenu(const eng::ClipPtr& clip) {
    if (!clip || !Menumanaj) return;
    if (auto* src = Menumanaj->GetComponent<eng::AudioSource>()) src->PlayOneShot(clip);
}

void ParamManager::damMultChange(float v) {
    eng::Log::Info(ShortNumber(v));
    GameManager* gm = Gmanaj.get();
    if (!gm) return;
    // The rule takes the rounded value while the gauge below follows the raw slider. Moving from
    // 0.333 to 0.335 keeps the damage at 1.7, so there is no new sound, yet the gauge still moves.
    gm->damageMult = DamageFromSlider(v);
    SetTexts(DamMult, "x" + ShortNumber(gm->damageMult));
    if (pastVal != gm->damageMult) PlayMenu(Bip1);
    pastVal = gm->damageMult;
    Fill(DamBar, v);
}

void ParamManager::JumpTimeChange(float v) {
    GameManager* gm = Gmanaj.get();
    if (!gm) return;
    gm->jumpTime = v * kJumpTimeSpan + kJumpTimeMin;
    SetTexts(JumpTime, ShortNumber(gm->jumpTime));
    // Jump time is not rounded, so even a small move counts as a change. The three slider handlers
    // share pastVal, which holds the value last set by whichever of them ran last.
    if (pastVal != gm->jumpTime) PlayMenu(Bip1);
    pastVal = gm->jumpTime;
    Fill(JumpTimeBar, v);
}

void ParamManager::JumpForceChange(float v) {
    GameManager* gm = Gmanaj.get();
    if (!gm) return;
    gm->jumpForce = v * kJumpForceSpan + kJumpForceMin;
    SetTexts(JumpForce, ShortNumber(gm->jumpForce));
    if (pastVal != gm->jumpForce) PlayMenu(Bip1);
    pastVal = gm->jumpForce;
    Fill(JumpForceBar, v);
}

// The values go straight into the rules and InitParam then brings the panel into line. Damage set
// to false shows as Instant K.O "ON".
void ParamManager::defaultSettings() {
    if (GameManager* gm = Gmanaj.get()) {
        gm->damageMult = 1;
        gm->jumpTime = 30;
        gm->jumpForce = 175;
        gm->Gravity = true;
        gm->Damage = false;
        gm->EnergyShield = false;
        gm->bulletColWall = false;
    }
    InitParam();
    PlayMenu(ButtonPress1);
}

void ParamManager::Back() {
    eng::GameObject* menu = Menumanaj ? Menumanaj.get() : world().Find("MenuManager");
    if (!menu) return;
    // Offers the call to the menu's components in turn and stops at the first that accepts it, so
    // the panel needs no knowledge of which one handles the return.
    for (auto& c : menu->components())
        if (c->CallMethod("returnParam")) return;
}

bool ParamManager::CallMethod(std::string_view method) {
    // These methods are reached by their names as text, so renaming one means changing the
    // callers' strings as well.
    return eng::Dispatch(this, method,
                         {{"InitParam", &ParamManager::InitParam},
                          {"defaultSettings", &ParamManager::defaultSettings},
                          {"Back", &ParamManager::Back}});
}

}  // namespace game
