#include "app/scenes.h"

#include "arena/duel_scene.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/style.h"
#include "state/game_manager.h"

namespace game {

namespace {
// Until the home menu is built, leaving a match for "home" starts the stored match again.
class ReturnToMatch : public eng::Behaviour<ReturnToMatch> {
  protected:
    void Start() override {
        if (world().sceneLoadCount() > 1) world().LoadScene(kSceneArena);
    }
};

void BuildMenu(eng::World& w) {
    // The home menu carries the persistent game state; its other objects come with the menu.
    auto* gm = w.CreateObject("GameManager");
    gm->AddComponent<GameManager>();
    auto* cam = w.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->backgroundColor = eng::style::kMenuBackground;
    auto* title = w.CreateObject("Title");
    title->transform().SetLocalPosition({0, 1.2f, 0});
    auto* text = title->AddComponent<eng::TextMesh>();
    text->text = "RAGDOLL ARENA";
    text->fontSize = 12;
    text->color = eng::style::kAccent;
    w.CreateObject("Return")->AddComponent<ReturnToMatch>();
}
void BuildEditor(eng::World&) {}
}  // namespace

void RegisterScenes(eng::World& world) {
    world.RegisterScene(kSceneMenu, "Menu", BuildMenu);
    world.RegisterScene(kSceneArena, "duel", BuildDuelScene);
    world.RegisterScene(kSceneEditor, "Editor", BuildEditor);
}

void EnsureGameManager(eng::World& world) {
    if (GameManager::instance) return;
    auto* gm = world.CreateObject("GameManager");
    gm->AddComponent<GameManager>();
    world.Frame(0);  // gives the creation calls now
}

}  // namespace game
