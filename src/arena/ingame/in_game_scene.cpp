#include "arena/ingame/in_game_scene.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "arena/ingame/in_game_manag.h"
#include "arena/ingame/sound_components.h"
#include "fighter/camera_dual_joystick.h"
#include "fighter/win_cam.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/style.h"
#include "platform/ui/back_key.h"
#include "platform/ui/ui_factory.h"

namespace game {

namespace {
using eng::Color;
using eng::Vec2;
namespace style = eng::style;
namespace ui = eng::ui;

// Over the sticks (10) and the rewards panel (40); the transition over everything.
constexpr int kMenuOrder = 45;
constexpr int kTransitionOrder = 100;
constexpr float kPauseButton = 92;
constexpr Vec2 kPauseCorner{-74, -74};
constexpr Vec2 kPanelSize{520, 470};
constexpr Vec2 kMenuButton{380, 88};
constexpr float kButtonGap = 104;
const Color kBackdrop = Color(0.04f, 0.05f, 0.1f, 0.55f);
const Color kContinueColor = Color::Rgb8(58, 190, 88);
const Color kHomeColor = Color::Rgb8(120, 128, 150);

// ---- The match jingles, synthesised like every sound of the game ----
constexpr float kRate = static_cast<float>(eng::AudioClip::kFrequency);
constexpr float kTwoPi = 6.28318531f;

struct Note {
    float start;     // seconds
    float length;    // seconds
    float pitch;     // Hz
    float loudness;  // peak, 0..1
};

int FirstSample(const Note& n) {
    return static_cast<int>(n.start * kRate);
}
int SampleCount(const Note& n) {
    return static_cast<int>(n.length * kRate);
}

// A soft square-ish tone (odd harmonics), with a short attack and an exponential release, so
// that notes neither click on nor off.
void AddNote(std::vector<float>& out, const Note& n) {
    const int first = FirstSample(n);
    const int count = SampleCount(n);
    const float attack = 0.012f, release = std::min(0.25f, n.length * 0.6f);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float env = std::min(1.0f, t / attack);
        const float untilEnd = n.length - t;
        if (untilEnd < release) env *= untilEnd / release;
        env *= std::exp(-1.2f * t);
        const float ph = kTwoPi * n.pitch * t;
        const float wave = std::sin(ph) + 0.3f * std::sin(3 * ph) + 0.12f * std::sin(5 * ph);
        out[static_cast<std::size_t>(first + i)] += n.loudness * env * wave;
    }
}

// The clip lasts until the last note ends; its samples are made when a mixer first plays it.
eng::ClipPtr Render(const char* name, std::initializer_list<Note> notes) {
    std::size_t length = 0;
    for (const Note& n : notes)
        length = std::max(length, static_cast<std::size_t>(FirstSample(n) + SampleCount(n)));
    return std::make_shared<eng::AudioClip>(name, length,
                                            [score = std::vector<Note>(notes)](std::vector<float>& samples) {
                                                for (const Note& n : score) AddNote(samples, n);
                                                eng::NormalizePeak(samples);
                                            });
}

// Equal-tempered pitches around A4.
constexpr float kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kC6 = 1046.5f, kG4 = 392.0f, kA4 = 440.0f;

// A rising fanfare of about 1.9 s, ending on a held chord: played before the battle music loop.
eng::ClipPtr MakeIntroJingle() {
    return Render("intro", {{0.00f, 0.18f, kG4, 0.35f},
                            {0.20f, 0.18f, kC5, 0.35f},
                            {0.40f, 0.18f, kE5, 0.35f},
                            {0.60f, 0.30f, kG5, 0.40f},
                            {0.95f, 0.12f, kE5, 0.30f},
                            {1.10f, 0.80f, kC6, 0.40f},
                            {1.10f, 0.80f, kG5, 0.25f},
                            {1.10f, 0.80f, kC5, 0.25f}});
}

// A low blip when READY shows (0.1 s) and a bright, longer tone when GO shows (0.8 s).
eng::ClipPtr MakeReadyGoJingle() {
    return Render(
        "ready_go",
        {{0.10f, 0.22f, kA4, 0.45f}, {0.80f, 0.45f, kA4 * 2, 0.50f}, {0.80f, 0.45f, kA4 * 3, 0.20f}});
}

// ---- The menu layer ----

eng::RectTransform* Rect(eng::GameObject* o) {
    return o->GetComponent<eng::RectTransform>();
}

template <class T>
T* Ensure(eng::GameObject* o) {
    if (T* c = o->GetComponent<T>()) return c;
    return o->AddComponent<T>();
}

eng::GameObject* FindOrCreate(eng::World& w, const char* name) {
    if (eng::GameObject* o = w.Find(name)) return o;
    return w.CreateObject(name);
}

// Two white bars on a round button: the pause sign, drawn rather than typed so that it reads at
// any size.
eng::GameObject* BuildPauseButton(eng::GameObject* canvas, inGameManag* menu) {
    auto* b = ui::CreateButton(canvas, "Pause", "", {kPauseButton, kPauseButton});
    Rect(b)->SetAnchor({1, 1});
    Rect(b)->SetAnchoredPosition(kPauseCorner);
    auto* img = b->GetComponent<eng::Image>();
    img->shape = eng::ImageShape::Circle;
    for (float x : {-13.0f, 13.0f}) {
        auto* bar = ui::CreatePanel(b, "Bar", {15, 40});
        Rect(bar)->SetAnchoredPosition({x, 0});
        auto* bi = bar->GetComponent<eng::Image>();
        bi->color = style::kText;
        bi->cornerRadius = 4;
        bi->border = 0;
        bi->raycastTarget = false;
    }
    // No delay: the game time stands still once paused, and the panel must answer at once.
    b->GetComponent<eng::Button>()->AddCall(menu, "PauseG", 0);
    return b;
}

eng::GameObject* MenuButton(eng::GameObject* panel, const char* name, const char* label, float y, Color color,
                            inGameManag* menu, const char* method) {
    auto* b = ui::CreateButton(panel, name, label, kMenuButton);
    Rect(b)->SetAnchoredPosition({0, y});
    b->GetComponent<eng::Image>()->color = color;
    if (auto* text = b->transform().Find("Text"))
        text->gameObject()->GetComponent<eng::Text>()->fontSize = 34;
    b->GetComponent<eng::Button>()->AddCall(menu, method, 0);
    return b;
}

void BuildPausePanels(eng::GameObject* canvas, inGameManag* menu) {
    // The backdrop dims the arena and takes the touches meant for the sticks below.
    auto* backdrop = ui::CreatePanel(canvas, "PausePane2", {0, 0});
    Rect(backdrop)->Stretch();
    auto* bi = backdrop->GetComponent<eng::Image>();
    bi->shape = eng::ImageShape::Rect;
    bi->border = 0;
    bi->color = kBackdrop;
    backdrop->SetActive(false);

    auto* panel = ui::CreatePanel(canvas, "PausePanel", kPanelSize);
    auto* title = ui::CreateText(panel, "Title", "PAUSE", style::kTitleSize, {kPanelSize.x, 100});
    Rect(title)->SetAnchoredPosition({0, 165});
    title->GetComponent<eng::Text>()->bold = true;
    title->GetComponent<eng::Text>()->color = style::kAccent;
    MenuButton(panel, "Continue", "CONTINUE", 40, kContinueColor, menu, "Continue");
    MenuButton(panel, "Replay", "REPLAY", 40 - kButtonGap, style::kButton, menu, "Replay");
    MenuButton(panel, "Home", "HOME", 40 - 2 * kButtonGap, kHomeColor, menu, "HomeG");
    panel->SetActive(false);

    menu->PausePane2 = backdrop;
    menu->PausePanel = panel;
}

eng::GameObject* BuildTransition(eng::World& w) {
    auto* canvas = ui::CreateCanvas(w, "TransitionCanvas", kTransitionOrder);
    auto* fade = ui::CreatePanel(canvas, "Transition", {0, 0});
    Rect(fade)->Stretch();
    auto* img = fade->GetComponent<eng::Image>();
    img->shape = eng::ImageShape::Rect;
    img->border = 0;
    img->color = style::kMenuBackground;
    fade->SetActive(false);
    return fade;
}

void SetUpCamera(eng::World& w, InGameObjects& out) {
    eng::GameObject* camObj = FindOrCreate(w, "Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = Ensure<eng::Camera>(camObj);
    // Contact and body-part sounds play on the camera's source.
    Ensure<eng::AudioSource>(camObj);
    out.winCam = camObj->AddComponent<WinCam>();
    out.winCam->cam = cam;
    out.winCam->SetEnabled(false);
    out.camera = camObj->AddComponent<cameraDualJoystick>();
    out.camera->cam = cam;
    // The camera and the referee find each other when the scene starts.
    out.camera->endGameBehavior = out.winCam;
}

void SetUpSound(eng::World& w, InGameObjects& out, inGameManag* menu) {
    eng::GameObject* effects = FindOrCreate(w, "SoundEffect");
    Ensure<eng::AudioSource>(effects);

    out.music = w.CreateObject("Music");
    auto* music = out.music->AddComponent<eng::AudioSource>();
    music->clip = eng::SoundBank::Get("music_arena");
    music->loop = true;
    auto* fade = out.music->AddComponent<Sound>();
    fade->source = music;
    fade->Music = true;
    out.music->AddComponent<SoundMusic>();

    menu->source1 = SharedSoundSource(w);
    if (eng::GameObject* cam = w.Find("Main Camera")) menu->source2 = cam->GetComponent<eng::AudioSource>();
    menu->source3 = music;
    menu->Intro = MakeIntroJingle();
    menu->PlayerMusic2 = eng::SoundBank::Get("music_arena");
    menu->PlayerMusicSurvival = eng::SoundBank::Get("music_survival");

    auto* announce = w.CreateObject("ReadyGo")->AddComponent<ReadyGo>();
    announce->ReadyGo1 = MakeReadyGoJingle();
}
}  // namespace

InGameObjects SetUpInGame(eng::World& w) {
    InGameObjects out;
    SetUpCamera(w, out);

    out.canvas = ui::CreateCanvas(w, "InGameCanvas", kMenuOrder);
    out.menu = out.canvas->AddComponent<inGameManag>();
    SetUpSound(w, out, out.menu);
    out.menu->Pause = BuildPauseButton(out.canvas, out.menu);
    BuildPausePanels(out.canvas, out.menu);
    // Escape (or a phone's back key): CONTINUE on the pause panel, else the pause button.
    auto* key = out.canvas->AddComponent<eng::BackKey>();
    key->Add(out.menu->PausePanel.get(),
             out.menu->PausePanel->transform().Find("Continue")->gameObject()->GetComponent<eng::Button>());
    key->Add(out.menu->Pause.get(), out.menu->Pause->GetComponent<eng::Button>());
    out.menu->transition = BuildTransition(w);
    return out;
}

}  // namespace game
