/*
 * Creates the referee, the slot set-up, the sticks, the score labels and the end-of-match
 * interface in code and ties them together. SetUpMatch drives the helpers above it, which leave
 * the panel, labels and buttons hidden, and stores the results in the referee or the slot set-up,
 * which work with them during the match. The referee has to exist first, because the sticks, the
 * panel and the buttons are attached to it. The slot set-up must have its weapon list and labels
 * before its Start runs.
 */
#include "arena/match/match_setup.h"

#include <array>
#include <string>

#include "arena/match/after_game_upgrade.h"
#include "arena/match/weapon_choose.h"
#include "fighter/fighter_template.h"
#include "fighter/stickman_manag.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "platform/ui/ui_factory.h"
#include "state/game_manager.h"
#include "weapons/weapon_registry.h"

namespace game {

namespace {
using eng::Color;
using eng::Vec2;
namespace style = eng::style;
namespace ui = eng::ui;

// Right and down, since y grows upwards in the interface.
constexpr Vec2 kShadowOffset{3, -3};
constexpr int kScoreFontSize = 16;
const Color kExpColor = Color::Rgb8(120, 230, 120);
const Color kNotNowColor = Color::Rgb8(120, 128, 150);

eng::RectTransform* Rect(eng::GameObject* o) {
    return o->GetComponent<eng::RectTransform>();
}

void Place(eng::GameObject* o, Vec2 at) {
    Rect(o)->SetAnchoredPosition(at);
}

// A text with a dark copy just behind it; the copy is made first so that it is drawn below.
std::array<eng::Ref<eng::Text>, 2> ShadowedText(eng::GameObject* parent, const std::string& name, float size,
                                                Vec2 at, Vec2 box, Color color) {
    auto* shadowObj = ui::CreateText(parent, name + " shadow", "", size, box);
    Place(shadowObj, at + kShadowOffset);
    auto* shadow = shadowObj->GetComponent<eng::Text>();
    shadow->color = style::kTextOutline;
    shadow->outline = false;
    shadow->bold = true;
    auto* frontObj = ui::CreateText(parent, name, "", size, box);
    Place(frontObj, at);
    auto* front = frontObj->GetComponent<eng::Text>();
    front->color = color;
    front->bold = true;
    // The front text comes first although it was made last: users of these pairs take [0] as the
    // text and [1] as the shadow.
    return {front, shadow};
}

void SetActive(const std::array<eng::Ref<eng::Text>, 2>& pair, bool on) {
    for (auto& t : pair)
        if (t) t->gameObject()->SetActive(on);
}

AfterGameUpgrade* BuildRewardsPanel(eng::World& w, eng::GameObject* canvas) {
    auto* panel = ui::CreatePanel(canvas, "AfterGameUpgrade", rewards_layout::kPanelSize);
    Rect(panel)->SetAnchor({0.5f, 1});
    Place(panel, rewards_layout::kPanelAt);
    auto* agu = panel->AddComponent<AfterGameUpgrade>();

    agu->Exp = ShadowedText(panel, "Exp", style::kHeadingSize, {-200, 55}, {200, 60}, style::kText);
    auto* track = ui::CreatePanel(panel, "LevelBarTrack", {330, 30});
    Place(track, {95, 55});
    auto* trackImg = track->GetComponent<eng::Image>();
    trackImg->color = style::kTrack;
    trackImg->cornerRadius = 15;
    trackImg->border = 3;
    trackImg->borderColor = style::kPanelBorder;
    // Leaves 6 pixels of track on every side, (330 - 318) / 2 and (30 - 18) / 2, which clears the
    // track's border of 3. Both corner radii are half the height, 15 and 9, for fully round ends.
    auto* fill = ui::CreatePanel(track, "LevelBar", {318, 18});
    auto* fillImg = fill->GetComponent<eng::Image>();
    fillImg->color = style::kAccent;
    fillImg->cornerRadius = 9;
    fillImg->border = 0;
    // A filled image is drawn only up to fillAmount, so 0.25 shows the left or right quarter of
    // its width; levelCalc sets that share, and the bar is empty until then.
    fillImg->filled = true;
    fillImg->fillMethod = eng::FillMethod::Horizontal;
    fillImg->fillAmount = 0;
    agu->LevelBar = fillImg;

    auto* coinIcon = ui::CreatePanel(panel, "CoinIcon", {52, 52});
    Place(coinIcon, {-250, -40});
    auto* coinImg = coinIcon->GetComponent<eng::Image>();
    coinImg->shape = eng::ImageShape::Circle;
    coinImg->color = style::kAccent;
    coinImg->border = 4;
    coinImg->borderColor = Color::Rgb8(190, 130, 20);
    agu->Golds = ShadowedText(panel, "Golds", style::kHeadingSize, {-130, -40}, {180, 60}, style::kText);
    agu->addGold = ShadowedText(panel, "addGold", style::kHeadingSize, {30, -40}, {140, 60}, style::kAccent);
    agu->addExp = ShadowedText(panel, "addExp", style::kHeadingSize, {190, -40}, {200, 60}, kExpColor);
    // The gains stay hidden until timeAff and timeAffExp switch them on; the level and the coin
    // total show as soon as the panel does.
    SetActive(agu->addGold, false);
    SetActive(agu->addExp, false);

    // The banner hangs below the panel; its number sits on its right.
    auto banner = ShadowedText(canvas, "LevelUp", style::kTitleSize, {-40, rewards_layout::kBannerY},
                               {520, 100}, style::kAccent);
    // ShadowedText leaves the anchor alone, but kBannerY counts from the top centre, so the text
    // and its shadow must both be anchored there or they would drift apart.
    for (auto& t : banner) {
        Rect(t->gameObject())->SetAnchor({0.5f, 1});
        t->text = "LEVEL UP!";
    }
    // The number is the banner's child, so that it shows with it.
    auto number = ShadowedText(banner[0]->gameObject(), "LevelUpNumber", style::kTitleSize, {300, 0},
                               {140, 100}, style::kText);
    agu->levelUp = {banner[0], banner[1], number[0], number[1]};
    // The banner is a child of the canvas, not of the panel, so switching the panel off below
    // would not hide it.
    SetActive(banner, false);

    if (auto* obj = w.Find("SoundEffect")) agu->source = obj->GetComponent<eng::AudioSource>();
    agu->coin = eng::SoundBank::Get("coin");
    agu->levelUpSound = eng::SoundBank::Get("success");
    // Show returns at once on an active panel, so the panel must start switched off for its
    // opening to play.
    panel->SetActive(false);
    return agu;
}

// Makes a hidden button at the bottom centre. It takes the same spot as the rating offer, so only
// one of the two can be shown at a time without overlap.
eng::GameObject* EndButton(eng::GameObject* canvas, const char* name, const char* label) {
    auto* b = ui::CreateButton(canvas, name, label, rewards_layout::kButtonSize);
    Rect(b)->SetAnchor({0.5f, 0});
    Place(b, rewards_layout::kButtonAt);
    b->SetActive(false);
    return b;
}

// The rating offer: rate the game now, or not now. The in-match menu binds both buttons to its
// Rate; either way the arena then starts again.
eng::GameObject* RateOffer(eng::World& w, eng::GameObject* canvas) {
    auto* offer = w.CreateObject("RateButton", canvas);
    auto* rt = offer->AddComponent<eng::RectTransform>();
    rt->SetAnchor({0.5f, 0});
    // Wide enough for both buttons and their gap: 2 * 320 + 30 = 670.
    rt->sizeDelta = {2 * rewards_layout::kButtonSize.x + rewards_layout::kRateGap,
                     rewards_layout::kButtonSize.y};
    Place(offer, rewards_layout::kButtonAt);
    // Half the distance between the button centres: (320 + 30) / 2 = 175. At -175 and 175, buttons
    // 320 wide leave the 30 between them free.
    const float x = (rewards_layout::kButtonSize.x + rewards_layout::kRateGap) / 2;
    auto* rate = ui::CreateButton(offer, "Rate", "RATE THE GAME", rewards_layout::kButtonSize);
    Place(rate, {-x, 0});
    auto* later = ui::CreateButton(offer, "NotNow", "NOT NOW", rewards_layout::kButtonSize);
    Place(later, {x, 0});
    later->GetComponent<eng::Image>()->color = kNotNowColor;
    offer->SetActive(false);
    return offer;
}

// The victory-point labels over the fighters, each with a dark copy just behind it.
void BuildScoreLabels(eng::World& w, weaponChoose* wc) {
    for (int s = 0; s < kFighterSlots; ++s) {
        auto* obj = w.CreateObject("Score " + std::to_string(s + 1));
        auto* label = obj->AddComponent<eng::TextMesh>();
        label->fontSize = kScoreFontSize;
        label->sortingLayerName = "Foreground";
        label->sortingOrder = 50;
        // As a child of the label, the copy follows it wherever ShowScore puts it; only its text
        // has to be kept in step. The lower sorting order, 49 against 50, keeps it behind.
        auto* copyObj = w.CreateObject("ScoreOutline " + std::to_string(s + 1), obj);
        copyObj->transform().SetLocalPosition({0.12f, -0.12f, 0});
        auto* copy = copyObj->AddComponent<eng::TextMesh>();
        copy->fontSize = kScoreFontSize;
        copy->outline = false;
        copy->color = style::kTextOutline;
        copy->sortingLayerName = "Foreground";
        copy->sortingOrder = 49;
        // Hidden here because only battles use the labels; ShowScore switches them on.
        obj->SetActive(false);
        wc->score[static_cast<std::size_t>(s)] = label;
        wc->scoreOutline[static_cast<std::size_t>(s)] = copy;
    }
}
}  // namespace

std::vector<std::string> WeaponTemplates() {
    std::vector<std::string> names(kWeaponCount);
    // Weapon numbers start at 1 and the list at 0, so weapon 1 goes to entry 0 and weapon 41 to
    // entry 40.
    for (int n = 1; n <= kWeaponCount; ++n) names[static_cast<std::size_t>(n - 1)] = WeaponTemplateName(n);
    return names;
}

MatchObjects SetUpMatch(eng::World& w) {
    MatchObjects m;
    // Built once per scene, whoever asks first.
    if (auto* existing = w.FindObjectOfType<weaponChoose>(true)) {
        // The slot set-up serves as the mark that everything was built; the other two are looked
        // up again, so the caller gets the same objects and no second canvas or set of labels
        // appears.
        m.setUp = existing;
        m.referee = w.FindObjectOfType<StickmanManag>(true);
        m.panel = w.FindObjectOfType<AfterGameUpgrade>(true);
        return m;
    }
    RegisterWeaponTemplates(w);

    m.referee = w.FindObjectOfType<StickmanManag>(true);
    // A referee already in the scene is kept, and only the parts below are attached to it.
    if (!m.referee) m.referee = w.CreateObject("StickmanManag")->AddComponent<StickmanManag>();
    m.referee->KO = eng::SoundBank::Get("explosion");

    // The sticks, unless the scene has its own.
    eng::GameObject* sticks = nullptr;
    // When the scene has sticks, the referee's Joystick entries are left alone and sticks stays
    // null, so the slot set-up has no canvas to hide in a match without humans.
    if (w.FindObjectsOfType<eng::VirtualJoystick>(true).empty()) {
        sticks = ui::CreateCanvas(w, "JoystickCanvas", 10);
        m.referee->Joystick[0] =
            ui::CreateJoystick(sticks, "Joystick Left", eng::StickSide::Left, rewards_layout::kStickDiameter);
        m.referee->Joystick[1] = ui::CreateJoystick(sticks, "Joystick Right", eng::StickSide::Right,
                                                    rewards_layout::kStickDiameter);
    }

    auto* setUpObj = w.CreateObject("weaponChoose");
    m.setUp = setUpObj->AddComponent<weaponChoose>();
    // InitWeapon takes the length of its unlock lists from this one and skips empty names, so the
    // list must be complete before Start.
    m.setUp->weapon = WeaponTemplates();
    m.setUp->JoystickCanvas = sticks;
    BuildScoreLabels(w, m.setUp);

    auto* canvas = ui::CreateCanvas(w, "RewardsCanvas", 40);
    m.panel = BuildRewardsPanel(w, canvas);
    m.referee->agu = m.panel;

    auto* replay = EndButton(canvas, "ReplayButton", "REPLAY");
    // The call is bound by method name, so renaming Automate in the referee means changing this
    // string too.
    replay->GetComponent<eng::Button>()->AddCall(m.referee, "Automate", 0.1f);
    m.referee->RateButton = RateOffer(w, canvas);
    m.referee->ReplayButton = replay;

    // The end-of-match marker: its sprite is switched on when the match is over, for the arena
    // objects that must stand still then (a countdown bomb). It draws nothing.
    auto* endMessage = w.CreateObject("EndMessage");
    auto* mark = endMessage->AddComponent<eng::SpriteRenderer>();
    mark->color = eng::Color::Clear();
    // Must start disabled, because the enabled state is the signal itself; the clear colour keeps
    // it invisible once it is switched on.
    mark->SetEnabled(false);
    m.referee->EndMessage = mark;
    return m;
}

}  // namespace game
