/*
 * Builds the card on a canvas of its own and then runs its clock. Build copies the timing settings
 * into the card, and Advance uses them up frame by frame. The buttons and the automatic close do
 * not remove the card themselves; they go through AdNetwork, which destroys it and queues the
 * events that follow. The reward depends on the countdown alone, so whoever closes the card gets
 * the same rule.
 */
#include "platform/ads/ad_card.h"

#include <cmath>
#include <string>

#include "platform/core/world.h"
#include "platform/render/style.h"
#include "platform/ui/ui_factory.h"

namespace eng {

namespace {

constexpr int kCardSortingOrder = 1000;  // above every game canvas

// Makes one decorative, outlined piece of the card. It is no raycast target, so it never takes a
// touch. The object is returned so that callers can set a corner radius or a rotation.
GameObject* Shape(GameObject* parent, std::string name, Vec2 size, Vec2 at, Color color, ImageShape shape) {
    GameObject* o = ui::CreatePanel(parent, std::move(name), size);
    auto* img = o->GetComponent<Image>();
    img->shape = shape;
    img->color = color;
    img->border = 3;
    img->borderColor = style::kOutline;
    img->raycastTarget = false;
    o->GetComponent<RectTransform>()->SetAnchoredPosition(at);
    return o;
}

GameObject* Label(GameObject* parent, std::string name, std::string text, float size, Vec2 box, Vec2 at,
                  Color color = style::kText, bool bold = false) {
    GameObject* o = ui::CreateText(parent, std::move(name), std::move(text), size, box);
    auto* t = o->GetComponent<Text>();
    t->color = color;
    t->bold = bold;
    o->GetComponent<RectTransform>()->SetAnchoredPosition(at);
    return o;
}

// The made-up product of the card: a bright "game icon" with a stick figure cheering under a sun.
void DrawProduct(GameObject* card, AdKind kind) {
    const Color tone = kind == AdKind::Rewarded ? style::kTeam[2] : style::kTeam[3];
    const Color light = kind == AdKind::Rewarded ? style::kTeamLight[2] : style::kTeamLight[3];
    // The parts of the icon are placed relative to this centre, so moving c moves the whole
    // picture. The left arm, for example, lands at (-274, 40).
    const Vec2 c{-250, 10};
    Shape(card, "Icon Back", {210, 210}, c, light, ImageShape::Rounded)->GetComponent<Image>()->cornerRadius =
        40;
    Shape(card, "Icon Sun", {70, 70}, c + Vec2{-58, 58}, style::kAccent, ImageShape::Circle);
    Shape(card, "Icon Ground", {190, 40}, c + Vec2{0, -70}, tone, ImageShape::Rounded);
    const Color body = style::kTeam[0];
    struct Limb {
        const char* name;
        Vec2 at;
        float length, angle;
    };
    const Limb limbs[] = {{"Icon Leg L", {-14, -34}, 50, -25},
                          {"Icon Leg R", {14, -34}, 50, 25},
                          {"Icon Arm L", {-24, 30}, 44, 50},
                          {"Icon Arm R", {24, 30}, 44, -50},
                          {"Icon Body", {0, 0}, 56, 0}};
    for (const Limb& l : limbs) {
        GameObject* o = Shape(card, l.name, {16, l.length}, c + l.at, body, ImageShape::Rounded);
        o->GetComponent<Image>()->cornerRadius = 8;
        o->transform().SetLocalRotation(l.angle);
    }
    Shape(card, "Icon Head", {40, 40}, c + Vec2{0, 44}, body, ImageShape::Circle);
}

}  // namespace

AdCard* AdCard::Build(World& world, AdKind kind, const std::string& adUnitId, bool personalised,
                      const AdNetworkBehaviour& behaviour) {
    GameObject* canvas = ui::CreateCanvas(world, "AdCard", kCardSortingOrder);
    world.DontDestroyOnLoad(canvas);
    auto* self = canvas->AddComponent<AdCard>();
    self->kind = kind;
    self->adUnitId = adUnitId;
    self->personalised = personalised;
    // Zero for an interstitial, which therefore never waits; rewardEarned still stays false for it
    // because it also checks the kind.
    self->countdown = kind == AdKind::Rewarded ? behaviour.rewardCountdown : 0;
    self->autoCloseSeconds = behaviour.autoCloseSeconds;

    // A dimmed screen that also takes every touch, so nothing under the card reacts.
    GameObject* dim = ui::CreatePanel(canvas, "Dim", {0, 0});
    // The panel is created with no size of its own and gets its extent from being stretched over
    // the canvas.
    dim->GetComponent<RectTransform>()->Stretch();
    auto* dimImg = dim->GetComponent<Image>();
    dimImg->shape = ImageShape::Rect;
    dimImg->border = 0;
    dimImg->color = style::kMenuBackground;

    GameObject* card = ui::CreatePanel(canvas, "Card", {860, 520});
    Label(card, "Kind", kind == AdKind::Rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT", style::kSmallSize,
          {400, 30}, {0, 225}, style::kTextDim, true);
    DrawProduct(card, kind);
    Label(card, "Title", "Stick Legends", style::kHeadingSize + 8, {480, 70}, {140, 120}, style::kAccent,
          true);
    Label(card, "Line", "Build your team. Win the arena.", style::kBodySize, {480, 44}, {140, 50});
    Label(card, "Personal", personalised ? "Personalised ad" : "Non-personalised ad", style::kSmallSize,
          {480, 30}, {140, 2}, style::kTextDim);

    // The body button: what a real ad would open.
    GameObject* more = ui::CreateButton(card, "Learn More", "LEARN MORE", {300, 76});
    more->GetComponent<RectTransform>()->SetAnchoredPosition({140, -90});
    more->GetComponent<Image>()->color = style::kTeam[2];
    // The network is looked up at the moment of the click, so the button keeps no pointer to it.
    more->GetComponent<Button>()->listeners.push_back([&world] { AdNetwork::Of(world).ClickAd(); });

    if (kind == AdKind::Rewarded) {
        GameObject* cd =
            Label(card, "Countdown", "", style::kBodySize, {700, 44}, {0, -200}, style::kText, true);
        // Set for rewarded cards only. RefreshCountdown takes a missing text as the sign that
        // there is nothing to show.
        self->countdownText_ = cd->GetComponent<Text>();
    }

    GameObject* close = ui::CreateButton(card, "Close", "X", {72, 72});
    auto* crt = close->GetComponent<RectTransform>();
    crt->SetAnchor({1, 1});
    crt->SetAnchoredPosition({-20, -20});
    // With anchor and pivot both at the top right corner, the offset of -20 leaves a gap of 20
    // between the button and the card's edges.
    crt->pivot = {1, 1};
    close->GetComponent<Image>()->color = style::kTeam[1];
    close->GetComponent<Image>()->shape = ImageShape::Circle;
    close->GetComponent<Button>()->listeners.push_back([&world] { AdNetwork::Of(world).CloseAd(); });

    // The label was created empty, so it is filled here rather than on the first Update.
    self->RefreshCountdown();
    return self;
}

void AdCard::Update() {
    Advance(static_cast<float>(world().clock.unscaledDeltaTime));
}

void AdCard::Advance(float unscaledSeconds) {
    shownFor += unscaledSeconds;
    if (countdown > 0) {
        // Clamped at zero, so a long frame cannot leave a negative rest, and the text switches to
        // the earned message in the same step.
        countdown = std::max(0.0f, countdown - unscaledSeconds);
        RefreshCountdown();
    }
    // A negative autoCloseSeconds turns this off. Otherwise both times must have passed: with a
    // close after 3 s and a countdown of 5 s, the card closes at 5 s with the reward earned. The
    // card() check keeps a card that is no longer the current one from closing its successor.
    if (autoCloseSeconds >= 0 && countdown <= 0 && shownFor >= autoCloseSeconds)
        if (auto* net = world().GetSystem<AdNetwork>(); net && net->card() == this) net->CloseAd();
}

// Seconds are rounded up, so 4.2 left reads as 5 and the text never shows 0 while the reward is
// still pending.
void AdCard::RefreshCountdown() {
    if (!countdownText_) return;
    if (countdown > 0)
        countdownText_->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(countdown))) + " s";
    else
        countdownText_->text = "Reward earned! Close to continue";
}

}  // namespace eng
