#include "arena/survival/survival_course.h"

#include <string>

#include "arena/arena_builder.h"
#include "arena/survival/createrrain.h"
#include "arena/survival/enemy_return.h"
#include "arena/survival/survival_manage.h"
#include "arena/survival/survival_pieces.h"
#include "arena/survival/survivor_map_generation.h"
#include "arena/survival/unit_life.h"
#include "fighter/bot_ai.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_blueprint.h"
#include "fighter/fighter_look.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "state/layers.h"
#include "weapons/arming.h"
#include "weapons/kit/suiveur.h"
#include "weapons/weapon_registry.h"

namespace game {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
using namespace survival_course;
namespace sp = survival_pieces;

constexpr int kEnemySlot = 1;
constexpr int kSwordNumber = 1;
constexpr float kViewSize = 11.69f;
constexpr Vec2 kEnemyStart[kEnemyCount] = {{34, 9}, {64, 9}, {98, 9}};
constexpr Color kEnemyColor = Color::Rgb8(150, 44, 52);
// The marker with the live score floats this high over the head and catches up at this rate.
constexpr float kMarkerHeight = 2.6f;
constexpr float kMarkerSpeed = 6;
// Each dropper covers a stretch of the course and starts a little after the one before.
constexpr float kDropperStretch = 65;
constexpr float kDropHeightMin = 38, kDropHeightMax = 46;
constexpr float kFirstDrop = 4, kDropStagger = 2.5f;
// The interface layer of the run: over the sticks (10), under the in-match menu (45).
constexpr int kSurvivalCanvasOrder = 30;
// The end panel, its bottom edge at this height of the screen: above the end buttons, which span
// 0.31 to 0.42 of the height (the match camera's height is fixed), whatever the window's shape.
constexpr Vec2 kEndPanelSize{640, 220};
constexpr float kEndPanelBottom = 0.46f;

// Keeps the sky line behind the camera along the whole course (the line is narrower than it).
class SkyFollow : public eng::Behaviour<SkyFollow> {
  protected:
    void LateUpdate() override {
        if (!sky_)
            for (const char* name : {"Background (1)", "Sky"})
                if (auto* o = world().Find(name); o && o->GetComponent<eng::LineRenderer>()) {
                    sky_ = o;
                    break;
                }
        const eng::Camera* cam = eng::Camera::main();
        if (!sky_ || !cam) return;
        const Vec3 p = sky_->transform().position();
        sky_->transform().SetPosition({cam->transform().position().x, p.y, p.z});
    }

  private:
    eng::Ref<eng::GameObject> sky_;
};

eng::TextMesh* Text(eng::World& w, eng::GameObject* parent, const char* name, Vec3 at, int size, Color c,
                    const std::string& text) {
    auto* o = w.CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    auto* t = o->AddComponent<eng::TextMesh>();
    t->text = text;
    t->fontSize = size;
    t->color = c;
    t->sortingLayerName = "Foreground";
    t->sortingOrder = 110;
    return t;
}

// A button of the end screen: a trigger on the interface layer that a touch finds by its name.
eng::GameObject* Button(eng::World& w, eng::GameObject* parent, const char* name, Vec3 at,
                        const char* caption, Color face) {
    const Vec2 size{9.5f, 2.6f};
    auto* o = w.CreateObject(name, parent);
    o->SetLayer(layers::kUI);
    o->transform().SetLocalPosition(at);
    auto* box = o->AddComponent<eng::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(true);
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->sprite = eng::Sprite::RoundedBox(size, 0.8f).WithOutline(0.14f);
    sr->color = face;
    sr->sortingLayerName = "Foreground";
    sr->sortingOrder = 105;
    Text(w, o, "Label", {0, 0, 0}, 11, eng::style::kText, caption);
    o->SetActive(false);
    return o;
}

eng::Text* ScreenText(eng::GameObject* parent, const char* name, float size, Vec2 at, Color c) {
    auto* o = eng::ui::CreateText(parent, name, "", size, {kEndPanelSize.x, size * 1.5f});
    o->GetComponent<eng::RectTransform>()->SetAnchoredPosition(at);
    auto* t = o->GetComponent<eng::Text>();
    t->color = c;
    t->bold = true;
    return t;
}

// The scores are texts of the interface layer, drawn over the course and its platforms: the best
// score along the top of the screen, and the end panel over the two end buttons (which stay in the
// world, under the camera, where a touch finds them).
void BuildEndScreen(eng::World& w, eng::GameObject* root, SurvivorMapGeneration* gen) {
    eng::GameObject* canvas = eng::ui::CreateCanvas(w, "SurvivalCanvas", kSurvivalCanvasOrder);
    canvas->transform().SetParent(&root->transform(), false);
    gen->highScore =
        ScreenText(canvas, "Best Score Line", eng::style::kBodySize, {0, -36}, eng::style::kTextDim);
    gen->highScore->GetComponent<eng::RectTransform>()->SetAnchor({0.5f, 1});
    auto* panel = eng::ui::CreatePanel(canvas, "End Panel", kEndPanelSize);
    auto* rt = panel->GetComponent<eng::RectTransform>();
    rt->SetAnchor({0.5f, kEndPanelBottom});
    rt->pivot = {0.5f, 0};
    panel->GetComponent<eng::Image>()->color = eng::style::kPanel.WithAlpha(1);
    panel->GetComponent<eng::Image>()->raycastTarget = false;
    gen->scoreText = ScreenText(panel, "Text Score", eng::style::kTitleSize, {0, 40}, eng::style::kAccent);
    gen->bestScoreText =
        ScreenText(panel, "Best Text Score", eng::style::kHeadingSize, {0, -55}, eng::style::kText);
    panel->SetActive(false);
    gen->endPanel = panel;

    eng::GameObject* cam = w.Find("Main Camera");
    eng::GameObject* holder = cam ? cam : root;
    const float z = cam ? 10.0f : 0.0f;
    Button(w, holder, "Replay Survival", {-5.6f, -3.2f, z}, "Replay", eng::style::kButton);
    Button(w, holder, "Watch Video", {5.6f, -3.2f, z}, "Watch Video", Color::Rgb8(58, 176, 96));
}

void BuildScoreMarker(eng::World& w, eng::GameObject* root, SurvivorMapGeneration* gen) {
    auto* marker = w.CreateObject("ScoreNav", root);
    marker->transform().SetPosition({kHumanSpawn.x, kHumanSpawn.y + 6, 0});
    auto* follow = marker->AddComponent<suiveur>();
    follow->delay = kMarkerHeight;
    follow->speed = kMarkerSpeed;
    follow->SetEnabled(false);
    gen->score = Text(w, marker, "Score", {0, 0, 0}, 12, eng::style::kAccent, "0");
    gen->ScoreNav.emplace_back(follow);
    marker->SetActive(false);
}

// An enemy: a fighter of the second side driven by a bot, armed with a sword, whose knock-outs
// the run counts instead of a death.
UnitLife* BuildEnemy(eng::World& w, eng::GameObject* creator, int index, Vec2 at,
                     SurvivorMapGeneration* gen) {
    eng::GameObject* root = w.Instantiate(FighterTemplateName(kEnemySlot), Vec3(at), 0, creator);
    if (!root) return nullptr;
    // Not the name of a player slot's fighter, which the slot set-up looks for.
    root->SetName("Survival Enemy " + std::to_string(index + 1));
    AddFighterLook(root);
    SetFighterColor(root, kEnemyColor);
    if (auto* head = root->transform().Find(blueprint::kParts[blueprint::kHead].name))
        head->gameObject()->SetName("Tete Ai");
    eng::Transform* hubT = root->transform().Find(FighterHubName(kEnemySlot));
    PlayerDirection* pd = hubT ? hubT->gameObject()->GetComponent<PlayerDirection>() : nullptr;
    CharHP* hp = root->GetComponent<CharHP>();
    if (!pd || !hp) return nullptr;
    hp->bot = true;
    hp->Hp = kEnemyHp;
    hp->InitPlayer(kEnemyTeam, kEnemyBotLevel + 1);

    auto* brain = pd->gameObject()->AddComponent<BotAi>();
    brain->level = kEnemyBotLevel;
    if (!pd->mainsR.empty())
        ArmFighter(w, {.weaponNumber = kSwordNumber,
                       .fighter = root,
                       .owner = pd,
                       .limb = pd->mainsR[0],
                       .team = kEnemyTeam});

    auto* life = root->AddComponent<UnitLife>();
    life->Life = hp;
    life->AiDir = pd;
    life->pieds = pd->pieds;
    life->jambes = pd->jambes;
    life->corps = pd->corps;
    life->MaxHp = kEnemyHp;
    life->Joueur1Data = gen;
    return life;
}

void BuildEnemies(eng::World& w, eng::GameObject* root, SurvivorMapGeneration* gen) {
    auto* creator = w.CreateObject("Enemy Creator", root);
    auto* back = creator->AddComponent<EnemyReturn>();
    for (int i = 0; i < kEnemyCount; ++i)
        if (UnitLife* life = BuildEnemy(w, creator, i, kEnemyStart[i], gen)) back->enemies.emplace_back(life);
    creator->SetActive(false);
    auto* manage = root->AddComponent<SurvivalManage>();
    manage->createAI = creator;
    manage->Invoke("Create", kCreateDelay);
}

// Far hills behind the course, a shade darker than the haze of its sky, so the long run reads as a
// landscape rather than an empty wall.
void BuildBackdrop(eng::World& w, eng::GameObject* root, const SurvivalTheme& theme) {
    auto* hills = w.CreateObject("Backdrop", root);
    const Color far = Color::Lerp(theme.stairTop, Color::White(), 0.35f);
    const Color near = Color::Lerp(theme.stair, theme.stairTop, 0.55f);
    for (int k = 0; k * 21 < static_cast<int>(kRightEnd - kLeftEnd) + 40; ++k) {
        const float x = kLeftEnd - 20 + 21.0f * static_cast<float>(k);
        const int shape = (k * 7) % 5;
        for (int layer = 0; layer < 2; ++layer) {
            auto* hill = w.CreateObject("Hill", hills);
            const float d = (layer == 0 ? 38.0f : 26.0f) + 6.0f * static_cast<float>(shape);
            const float dx = layer == 0 ? 0.0f : 10.5f;
            hill->transform().SetLocalPosition({x + dx, kFloorTop - d * (layer == 0 ? 0.28f : 0.36f), 0});
            auto* sr = hill->AddComponent<eng::SpriteRenderer>();
            sr->sprite = eng::Sprite::Circle(d);
            sr->color = layer == 0 ? far : near;
            sr->sortingLayerName = "Background";
            sr->sortingOrder = layer == 0 ? -70 : -60;
        }
    }
}

void BuildDroppers(eng::World& w, eng::GameObject* root, int course) {
    for (int i = 0; i < kDropperCount; ++i) {
        auto* o = w.CreateObject("Createrrain " + std::to_string(i + 1), root);
        auto* drop = o->AddComponent<Createrrain>();
        drop->bloc = SurvivalPieceName(sp::kBlock, course);
        drop->MinPosition = 8 + kDropperStretch * static_cast<float>(i);
        drop->MaxPosition = drop->MinPosition + kDropperStretch - 8;
        drop->hauteurObjectmin = kDropHeightMin;
        drop->hauteurObjectmax = kDropHeightMax;
        drop->TimeDepartBloc = kFirstDrop + kDropStagger * static_cast<float>(i);
    }
}
}  // namespace

eng::GameObject* BuildSurvivalCourse(eng::World& w, int course) {
    const SurvivalTheme& theme = SurvivalThemeOf(course);
    auto* root = w.CreateObject(course == 2 ? kCourse2 : kCourse1);
    root->SetLayer(layers::kMap);
    auto* frame = root->AddComponent<ArenaFrame>();
    frame->viewCenter = {kHumanSpawn.x + 6, kHumanSpawn.y + 5};
    frame->viewSize = kViewSize;
    frame->spawns = {{kHumanSpawn,
                      {kHumanSpawn.x + 4, kFloorTop},
                      {kHumanSpawn.x - 6, kFloorTop},
                      {kHumanSpawn.x + 8, kFloorTop}}};
    root->AddComponent<SkyFollow>();

    BuildSurvivalGround(w, root, theme, kLeftEnd, kRightEnd, kFloorTop, 12);
    BuildSurvivalWall(w, root, theme, kLeftEnd, kFloorTop - 2, kFloorTop + 60);
    BuildSurvivalWall(w, root, theme, kRightEnd, kFloorTop - 2, kFloorTop + 60);

    auto* gen = root->AddComponent<SurvivorMapGeneration>();
    gen->EscalierMonte = SurvivalPieceName(sp::kStairUp, course);
    gen->EscalierStable = SurvivalPieceName(sp::kStairLevel, course);
    gen->EscalierDescend = SurvivalPieceName(sp::kStairDown, course);
    gen->Propulseur = SurvivalPieceName(sp::kLauncher, course);
    gen->Plateform = SurvivalPieceName(sp::kPlatform, course);

    BuildBackdrop(w, root, theme);
    BuildDroppers(w, root, course);
    BuildScoreMarker(w, root, gen);
    BuildEndScreen(w, root, gen);
    BuildEnemies(w, root, gen);
    return root;
}

void RegisterSurvivalTemplates(eng::World& world) {
    RegisterSurvivalPieces(world);
    world.RegisterTemplate(kCourse1, [](eng::World& w) { return BuildSurvivalCourse(w, 1); });
    world.RegisterTemplate(kCourse2, [](eng::World& w) { return BuildSurvivalCourse(w, 2); });
}

}  // namespace game
