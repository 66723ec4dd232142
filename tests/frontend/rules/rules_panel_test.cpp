// The match rules panel as the home menu shows it: switches and sliders write the game state at
// once, the texts and marks follow, the beeps come when the value changes, the defaults, the
// back button saving the rules, and the layout on desktop, phone and tablet shapes.
#include "frontend/rules/rules_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "frontend/rules/param_manager.h"
#include "platform/app/app.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/store/preferences.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"
#include "state/game_manager.h"
#include "support/scratch_stores.h"

namespace {

using game::GameManager;
using game::ParamManager;

// Remembers every clip played, with its volume.
struct Played {
    std::string clip;
    float volume;
};

// Stands in for real sound output: each Play is noted in a vector the fixture owns and then passed
// on to NullMixer, whose return value goes back to the caller. The vector must outlive the mixer,
// which holds only a pointer to it.
class RecordingMixer : public eng::NullMixer {
  public:
    std::vector<Played>* plays;
    explicit RecordingMixer(std::vector<Played>* p) : plays(p) {}
    int Play(const eng::ClipPtr& clip, float volume, bool loop) override {
        // A call with a null clip is still recorded, under an empty name, so it matches none of
        // the clips the tests count.
        plays->push_back({clip ? clip->name() : "", volume});
        return NullMixer::Play(clip, volume, loop);
    }
};

// The home menu's side of the panel: returnParam hides it and saves the rules.
class FakeMenu : public eng::Behaviour<FakeMenu> {
  public:
    eng::Ref<eng::GameObject> panel;
    int returns = 0;
    // Counts the call before anything else, so a test can tell one press from two. The panel is
    // hidden first and the rules saved after; each step is skipped if its object is gone.
    void returnParam() {
        ++returns;
        if (panel) panel->SetActive(false);
        if (GameManager::instance) GameManager::instance->SaveParam();
    }
    // Maps the text "returnParam" to the member function, so a caller that knows only the name can
    // reach it.
    bool CallMethod(std::string_view m) override {
        return eng::Dispatch(this, m, {{"returnParam", &FakeMenu::returnParam}});
    }
};

// Builds a fresh world with a game state, a menu and the panel for each test. Tests call Open
// first, then drive the panel through Tap or directly through the sliders, and read the results
// from gm_, pm_ and plays_.
class RulesPanel : public ::testing::Test {
  protected:
    void SetUp() override { Build(1280, 720); }
    void TearDown() override {
        // Input and the game state instance are global, so fingers or rules left by one test would
        // otherwise reach the next.
        eng::Input::Reset();
        GameManager::instance.reset();
    }
    // Sets up the scene in dependency order: the systems first, then the game state and the menu,
    // and the panel last. The closing frame lets the new objects run once before a test touches
    // them.
    void Build(int width, int height) {
        eng::Log::SetQuiet(true);
        eng::Input::Reset();
        eng::App::SetSystemLanguage("English");
        GameManager::instance.reset();
        world_ = std::make_unique<eng::World>();
        world_->AddSystem<eng::UiSystem>();
        world_->AddSystem<eng::AudioSystem>(std::make_unique<RecordingMixer>(&plays_));
        world_->AddSystem<eng::RenderSystem>(std::make_unique<eng::NullRenderDevice>(width, height));
        gm_ = world_->CreateObject("GameManager")->AddComponent<GameManager>();
        menuObj_ = world_->CreateObject("MenuManager");
        menuObj_->AddComponent<eng::AudioSource>();
        menu_ = menuObj_->AddComponent<FakeMenu>();
        canvas_ = eng::ui::CreateCanvas(*world_, "Canvas");
        panel_ = game::BuildRulesPanel(*world_, canvas_);
        // Possible only now that the panel exists; returnParam needs it to know what to hide.
        menu_->panel = panel_;
        pm_ = panel_->GetComponent<ParamManager>();
        world_->RunFixedFrames(1);
    }
    // Shows the panel, lets it run one frame, then forgets the sounds so far, so that Count starts
    // from zero for what the test does itself.
    void Open() {
        panel_->SetActive(true);
        Frame();
        plays_.clear();
    }
    // Advances one step with optional input. The events go in after BeginFrame and before the
    // world runs, so they belong to the frame that is about to be stepped.
    void Frame(std::function<void()> events = [] {}) {
        eng::Input::BeginFrame();
        events();
        world_->RunFixedFrames(1);
    }
    // Gives the screen position of a part's local origin, ready to pass to Tap. The path must name
    // an existing child with a RectTransform, as no step of the lookup is checked.
    eng::Vec2 CentreOf(const char* path) {
        return panel_->transform()
            .Find(path)
            ->gameObject()
            ->GetComponent<eng::RectTransform>()
            ->LocalToScreen({0, 0});
    }
    // Press and release go into separate frames at the same point, so the UI sees a finger held
    // for one step and then lifted.
    void Tap(eng::Vec2 at) {
        Frame([&] { eng::Input::FingerDown(1, at); });
        Frame([&] { eng::Input::FingerUp(1, at); });
    }
    int Count(const std::string& clip) const {
        int n = 0;
        for (auto& p : plays_) n += p.clip == clip;
        return n;
    }
    // Looks at the object's own switch only, not at its parents, so a mark can count as shown
    // while the panel is hidden. An empty reference counts as not shown.
    bool Shown(const eng::Ref<eng::GameObject>& o) const { return o && o->activeSelf(); }

    // Members are destroyed in reverse order, so the world goes before the recorded sounds and the
    // scratch stores it may still use. The raw pointers further down point into the world and are
    // valid only while it lives.
    test_support::ScratchStores stores_{"ra_rules"};
    std::vector<Played> plays_;
    std::unique_ptr<eng::World> world_;
    GameManager* gm_ = nullptr;
    eng::GameObject* menuObj_ = nullptr;
    FakeMenu* menu_ = nullptr;
    eng::GameObject* canvas_ = nullptr;
    eng::GameObject* panel_ = nullptr;
    ParamManager* pm_ = nullptr;
};

TEST_F(RulesPanel, OpeningShowsTheGameStateRules) {
    struct Case {
        const char* what;
        bool gravity, damage, shield, bullets;
        const char* texts[4];  // gravity, instant K.O, shield, bullets
    };
    // The second row reverses each switch of the first, so a text or mark stuck in one state fails
    // in one of them. Damage false reads "ON" because that row of the panel shows instant K.O, the
    // opposite of the field.
    const Case cases[] = {
        {"first start", true, false, true, false, {"ON", "ON", "ON", "OFF"}},
        {"all flipped", false, true, false, true, {"OFF", "OFF", "OFF", "ON"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hiding first makes the activation in Open a real change, so the panel reads the rules
        // set below in each case.
        panel_->SetActive(false);
        gm_->Gravity = c.gravity;
        gm_->Damage = c.damage;
        gm_->EnergyShield = c.shield;
        gm_->bulletColWall = c.bullets;
        // These three values come back as slider positions further down: 2.2 / 5 = 0.44, (30 - 5)
        // / 50 = 0.5 and (300 - 50) / 250 = 1.
        gm_->damageMult = 2.2f;
        gm_->jumpTime = 30;
        gm_->jumpForce = 300;
        Open();
        EXPECT_EQ(pm_->Gravity->text, "Gravity");
        EXPECT_EQ(pm_->Damage->text, "Instant K.O");
        EXPECT_EQ(pm_->Shield->text, "Energy Shield");
        EXPECT_EQ(pm_->bullet->text, "Bullet Collision");
        EXPECT_EQ(pm_->gravityOn->text, c.texts[0]);
        EXPECT_EQ(pm_->instantKo->text, c.texts[1]);
        EXPECT_EQ(pm_->energyShieldOn->text, c.texts[2]);
        EXPECT_EQ(pm_->bulletCollOn->text, c.texts[3]);
        // Mark 0 goes with "ON", mark 1 with "OFF".
        const std::array<eng::Ref<eng::GameObject>, 2>* marks[4] = {&pm_->ON_OFF_G, &pm_->ON_OFF_D,
                                                                    &pm_->ON_OFF_S, &pm_->ON_OFF_B};
        for (int i = 0; i < 4; ++i) {
            const bool on = std::string(c.texts[i]) == "ON";
            EXPECT_EQ(Shown((*marks[i])[0]), on) << i;
            EXPECT_EQ(Shown((*marks[i])[1]), !on) << i;
        }
        // The Off icon belongs to instant K.O being off, which is when Damage is true.
        EXPECT_EQ(Shown(pm_->iconKoOff), c.damage);
        EXPECT_EQ(Shown(pm_->iconKoOn), !c.damage);
        EXPECT_EQ(Shown(pm_->iconShieldOff), c.shield);  // the reversed pair
        EXPECT_EQ(Shown(pm_->iconShieldOn), !c.shield);
        EXPECT_EQ(Shown(pm_->iconCollisionOn), c.bullets);
        EXPECT_EQ(Shown(pm_->iconCollisionOff), !c.bullets);
        EXPECT_FLOAT_EQ(pm_->DamMultbar->value(), 0.44f);
        EXPECT_EQ(pm_->DamMult[0]->text, "x2.2");
        EXPECT_EQ(pm_->DamMult[1]->text, "x2.2");
        EXPECT_FLOAT_EQ(pm_->JumpTimebar->value(), 0.5f);
        EXPECT_EQ(pm_->JumpTime[0]->text, "30");
        EXPECT_FLOAT_EQ(pm_->JumpForcebar->value(), 1.0f);
        EXPECT_EQ(pm_->JumpForce[1]->text, "300");
        // The gauge images fill to the same fraction as the slider beside them.
        EXPECT_FLOAT_EQ(pm_->JumpForceBar->fillAmount, 1.0f);
        EXPECT_FLOAT_EQ(pm_->JumpTimeBar->fillAmount, 0.5f);
        EXPECT_FLOAT_EQ(pm_->DamBar->fillAmount, 0.44f);
    }
}

// Checks the conversion from slider position v to rule: damage is 5v rounded to a tenth, jump time
// is 5 + 50v and jump force is 50 + 250v. For example, v = 0.5 gives a jump time of 30 and a jump
// force of 175.
TEST_F(RulesPanel, SlidersWriteTheRulesAtOnceWithTheirRangesAndTexts) {
    struct Case {
        const char* what;
        int slider;  // 0 damage, 1 jump time, 2 jump force
        float v;
        float rule;
        const char* text;
    };
    const Case cases[] = {
        {"damage quarter: 1.25 goes to the even tenth", 0, 0.25f, 1.2f, "x1.2"},
        {"damage 0.45: 2.25 to 2.2", 0, 0.45f, 2.2f, "x2.2"},
        {"damage none", 0, 0, 0, "x0"},
        {"damage normal", 0, 0.2f, 1, "x1"},
        {"damage top", 0, 1, 5, "x5"},
        {"damage past the top is held at 5", 0, 1.5f, 5, "x5"},
        {"jump time shortest", 1, 0, 5, "5"},
        {"jump time default", 1, 0.5f, 30, "30"},
        {"jump time longest", 1, 1, 55, "55"},
        {"jump force weakest", 2, 0, 50, "50"},
        {"jump force default", 2, 0.5f, 175, "175"},
        {"jump force strongest", 2, 1, 300, "300"},
        {"jump force below the bottom is held at 50", 2, -1, 50, "50"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The four arrays share the index order given in Case, so a single number picks the
        // slider, its rule, its two texts and its gauge.
        eng::Slider* sliders[3] = {pm_->DamMultbar.get(), pm_->JumpTimebar.get(), pm_->JumpForcebar.get()};
        float* rules[3] = {&gm_->damageMult, &gm_->jumpTime, &gm_->jumpForce};
        const std::array<eng::Ref<eng::Text>, 2>* texts[3] = {&pm_->DamMult, &pm_->JumpTime, &pm_->JumpForce};
        eng::Image* gauges[3] = {pm_->DamBar.get(), pm_->JumpTimeBar.get(), pm_->JumpForceBar.get()};
        sliders[c.slider]->SetValue(0.6f);  // away first, so the value below is a change
        sliders[c.slider]->SetValue(c.v);
        // A rule such as 2.2 has no exact float form, hence the small tolerance.
        EXPECT_NEAR(*rules[c.slider], c.rule, 1e-4f);
        EXPECT_EQ((*texts[c.slider])[0]->text, c.text);
        EXPECT_EQ((*texts[c.slider])[1]->text, c.text);
        // Positions past either end are held: 1.5 fills the gauge to 1, and -1 empties it to 0.
        EXPECT_FLOAT_EQ(gauges[c.slider]->fillAmount, std::clamp(c.v, 0.0f, 1.0f));
    }
}

TEST_F(RulesPanel, SlidersBeepOnlyWhenTheValueWrittenChanges) {
    Open();
    // Writes 5 + 0.3 * 50 = 20 as the jump time, the first change since the panel opened.
    pm_->JumpTimebar->SetValue(0.3f);
    EXPECT_EQ(Count("bip"), 1);
    pm_->DamMultbar->SetValue(0.3f);  // 1.5: differs from the jump time just written
    EXPECT_EQ(Count("bip"), 2);
    // The slider itself moves here, but the rounded rule does not: 0.305 gives 1.525 and 0.302
    // gives 1.51, both 1.5. A beep tied to the position rather than the rule would raise the
    // count.
    pm_->DamMultbar->SetValue(0.305f);  // 1.525: still 1.5
    pm_->DamMultbar->SetValue(0.302f);
    EXPECT_EQ(Count("bip"), 2);
    pm_->DamMultbar->SetValue(0.36f);  // 1.8
    EXPECT_EQ(Count("bip"), 3);
    pm_->JumpForcebar->SetValue(0.1f);  // another slider beeps on its first change
    EXPECT_EQ(Count("bip"), 4);
    EXPECT_EQ(Count("click"), 0);
}

// Runs the same steps on the four switches. Pointers to members name the rule and its state text,
// so one loop body serves them all.
TEST_F(RulesPanel, TappingASwitchTogglesItsRuleAtOnce) {
    struct Case {
        const char* hit;
        bool GameManager::*field;
        eng::Ref<eng::Text> ParamManager::*state;
    };
    const Case cases[] = {
        {"GravCol", &GameManager::Gravity, &ParamManager::gravityOn},
        {"DamCol", &GameManager::Damage, &ParamManager::instantKo},
        {"ShieldCol", &GameManager::EnergyShield, &ParamManager::energyShieldOn},
        {"bullCol", &GameManager::bulletColWall, &ParamManager::bulletCollOn},
    };
    // A volume that is neither silent nor full shows that the click really follows this setting.
    gm_->VolumeSoundEffect = 0.5f;
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        const bool before = gm_->*c.field;
        plays_.clear();
        Tap(CentreOf(c.hit));
        EXPECT_EQ(gm_->*c.field, !before);
        // After the tap Damage holds !before, and instant K.O is the opposite of that, so it reads
        // as before.
        const bool on = c.field == &GameManager::Damage ? before : !before;  // instant K.O is !Damage
        EXPECT_EQ((pm_->*c.state)->text, on ? "ON" : "OFF");
        // One tap gives both sounds: the click of the switch and the beep for the changed value.
        EXPECT_EQ(Count("click"), 1);
        EXPECT_EQ(Count("bip"), 1);
        ASSERT_FALSE(plays_.empty());
        EXPECT_FLOAT_EQ(plays_.front().volume, 0.5f);  // the click at the effects volume
        // The second tap must restore the rule, and it leaves the state as it was for the next
        // case.
        Tap(CentreOf(c.hit));
        EXPECT_EQ(gm_->*c.field, before);
    }
    // Elsewhere on the panel nothing toggles.
    const bool g = gm_->Gravity, d = gm_->Damage;
    // The heading lies on the panel but is no switch, so a tap there must leave the rules alone.
    Tap(CentreOf("Heading"));
    EXPECT_EQ(gm_->Gravity, g);
    EXPECT_EQ(gm_->Damage, d);
}

TEST_F(RulesPanel, WithTheEffectsVolumeLowOnlyTheGravitySwitchIsSilent) {
    // At this low volume the gravity switch still toggles and beeps but leaves out its click,
    // while the shield switch clicks as usual.
    gm_->VolumeSoundEffect = 0.05f;
    Open();
    Tap(CentreOf("GravCol"));
    EXPECT_FALSE(gm_->Gravity);
    EXPECT_EQ(Count("click"), 0);
    EXPECT_EQ(Count("bip"), 1);
    Tap(CentreOf("ShieldCol"));
    EXPECT_EQ(Count("click"), 1);
}

TEST_F(RulesPanel, DefaultSettingsLeaveInstantKoOnAndGravityOn) {
    Open();
    // Each rule is first moved away from its default: the four switches are reversed and the
    // sliders give 4.5, 10 and 275. The checks below can then pass only if the button wrote each
    // rule.
    gm_->Damage = true;
    gm_->Gravity = false;
    gm_->EnergyShield = true;
    gm_->bulletColWall = true;
    pm_->DamMultbar->SetValue(0.9f);
    pm_->JumpTimebar->SetValue(0.1f);
    pm_->JumpForcebar->SetValue(0.9f);
    plays_.clear();
    Tap(CentreOf("Default"));
    // The button acts a few frames after the tap, so the test waits before reading the results.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(gm_->damageMult, 1);
    EXPECT_FLOAT_EQ(gm_->jumpTime, 30);
    EXPECT_FLOAT_EQ(gm_->jumpForce, 175);
    EXPECT_TRUE(gm_->Gravity);
    EXPECT_FALSE(gm_->Damage);
    EXPECT_FALSE(gm_->EnergyShield);
    EXPECT_FALSE(gm_->bulletColWall);
    EXPECT_EQ(pm_->instantKo->text, "ON");
    EXPECT_EQ(pm_->gravityOn->text, "ON");
    EXPECT_EQ(pm_->energyShieldOn->text, "OFF");
    EXPECT_EQ(pm_->bulletCollOn->text, "OFF");
    EXPECT_EQ(pm_->DamMult[0]->text, "x1");
    EXPECT_EQ(pm_->JumpTime[0]->text, "30");
    EXPECT_EQ(pm_->JumpForce[0]->text, "175");
    EXPECT_GE(Count("click"), 1);  // the menu's button press
}

TEST_F(RulesPanel, BackLeavesThroughTheMenuWhichSavesTheRules) {
    Open();
    gm_->bulletColWall = true;
    gm_->Damage = true;
    gm_->EnergyShield = false;
    gm_->Gravity = false;
    // The sliders give 5 * 0.45 = 2.25, rounded to 2.2, then 55 and 50, the values looked for in
    // the saved preferences.
    pm_->DamMultbar->SetValue(0.45f);
    pm_->JumpTimebar->SetValue(1);
    pm_->JumpForcebar->SetValue(0);
    Tap(CentreOf("Back"));
    EXPECT_EQ(menu_->returns, 0);  // a moment after the tap, like every menu button
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(menu_->returns, 1);
    EXPECT_FALSE(panel_->activeSelf());
    // The four switches are saved together in one integer. With bullet collision and Damage true
    // and the other two false it must be 12; the fallback of -1 would show that nothing was saved.
    EXPECT_EQ(eng::Preferences::GetInt("param", -1), 8 + 4);
    EXPECT_NEAR(eng::Preferences::GetFloat("damageMult"), 2.2f, 1e-5f);
    EXPECT_FLOAT_EQ(eng::Preferences::GetFloat("jumpTime"), 55);
    EXPECT_FLOAT_EQ(eng::Preferences::GetFloat("jumpForce"), 50);
    // Kept across a restart: a fresh store read gets the same rules.
    eng::Preferences::Open(stores_.dir());
    EXPECT_EQ(eng::Preferences::GetInt("param", -1), 12);
}

TEST_F(RulesPanel, ShowingThePanelAgainDoesNotDoubleTheHandlers) {
    // If each showing added a handler without removing the old one, three rounds would leave
    // three. The sizes are read while the panel is hidden, so the single handler must also survive
    // hiding.
    for (int shown = 0; shown < 3; ++shown) {
        Open();
        panel_->SetActive(false);
        Frame();
    }
    EXPECT_EQ(pm_->DamMultbar->onValueChanged.size(), 1u);
    EXPECT_EQ(pm_->JumpTimebar->onValueChanged.size(), 1u);
    EXPECT_EQ(pm_->JumpForcebar->onValueChanged.size(), 1u);
}

// Desktop, wide phone and 4:3 tablet screens: every row stays on screen, inside the panel, and
// the two columns never overlap.
TEST(RulesPanelLayout, FitsDesktopPhoneAndTabletShapes) {
    struct Case {
        const char* what;
        int w, h;
    };
    const Case cases[] = {{"desktop", 1280, 720}, {"phone", 2340, 1080}, {"tablet", 1024, 768}};
    test_support::ScratchStores stores("ra_rules_layout");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::instance.reset();
        eng::World world;
        world.AddSystem<eng::UiSystem>();
        world.AddSystem<eng::RenderSystem>(std::make_unique<eng::NullRenderDevice>(c.w, c.h));
        world.CreateObject("GameManager")->AddComponent<GameManager>();
        eng::GameObject* canvas = eng::ui::CreateCanvas(world, "Canvas");
        eng::GameObject* panel = game::BuildRulesPanel(world, canvas);
        panel->SetActive(true);
        world.RunFixedFrames(2);
        // Turns a child's local rectangle into screen coordinates by converting its two opposite
        // corners, so boxes from different parents can be compared.
        auto box = [&](const char* path) {
            auto* rt = panel->transform().Find(path)->gameObject()->GetComponent<eng::RectTransform>();
            return eng::Rect2{rt->LocalToScreen(rt->rect().min), rt->LocalToScreen(rt->rect().max)};
        };
        const eng::Rect2 screen{{0, 0}, {static_cast<float>(c.w), static_cast<float>(c.h)}};
        const char* left[] = {"GravCol", "DamCol", "ShieldCol", "bullCol"};
        const char* right[] = {"DamageRow", "JumpTimeRow", "JumpForceRow"};
        std::vector<eng::Rect2> rows;
        for (const char* p : left) rows.push_back(box(p));
        for (const char* p : right) rows.push_back(box(p));
        rows.push_back(box("Back"));
        rows.push_back(box("Default"));
        rows.push_back(box("Heading"));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_GE(rows[i].min.x, screen.min.x) << i;
            EXPECT_GE(rows[i].min.y, screen.min.y) << i;
            EXPECT_LE(rows[i].max.x, screen.max.x) << i;
            EXPECT_LE(rows[i].max.y, screen.max.y) << i;
            // Starting at i + 1 compares each pair once and never a box with itself.
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                // Two boxes are apart if one ends before the other begins on either axis. Sharing
                // an edge is allowed: a box ending at x = 500 and one starting at 500 do not
                // overlap.
                const bool apart = rows[i].max.x <= rows[j].min.x || rows[j].max.x <= rows[i].min.x ||
                                   rows[i].max.y <= rows[j].min.y || rows[j].max.y <= rows[i].min.y;
                EXPECT_TRUE(apart) << i << " overlaps " << j;
            }
        }
        GameManager::instance.reset();
    }
}

}  // namespace
