#include "app/scenes.h"

#include "platform/core/world.h"
#include "state/game_manager.h"

namespace game {

namespace {
void BuildMenu(eng::World& w) {
    // The home menu carries the persistent game state; its other objects come with the menu.
    auto* gm = w.CreateObject("GameManager");
    gm->AddComponent<GameManager>();
}
void BuildArena(eng::World&) {}
void BuildEditor(eng::World&) {}
}  // namespace

void RegisterScenes(eng::World& world) {
    world.RegisterScene(kSceneMenu, "Menu", BuildMenu);
    world.RegisterScene(kSceneArena, "duel", BuildArena);
    world.RegisterScene(kSceneEditor, "Editor", BuildEditor);
}

void EnsureGameManager(eng::World& world) {
    if (GameManager::instance) return;
    auto* gm = world.CreateObject("GameManager");
    gm->AddComponent<GameManager>();
    world.Frame(0);  // gives the creation calls now
}

}  // namespace game
