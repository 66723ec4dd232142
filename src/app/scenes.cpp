#include "app/scenes.h"

#include "arena/duel_scene.h"
#include "editor/editor_scene.h"
#include "frontend/ads/ad_glue.h"
#include "frontend/menu/menu_scene.h"
#include "legacy/practice_scene.h"
#include "platform/core/world.h"
#include "state/game_manager.h"

namespace game {

namespace {
void BuildEditor(eng::World& w) {
    BuildEditorScene(w);
}
}  // namespace

void RegisterScenes(eng::World& world) {
    // The home menu carries the persistent game state object "GameManager".
    world.RegisterScene(kSceneMenu, "Menu", [](eng::World& w) { BuildMenuScene(w); });
    // The arena, with the interstitial policy of the ad glue at its start.
    world.RegisterScene(kSceneArena, "duel", [](eng::World& w) {
        BuildDuelScene(w);
        AddAdsShowGame(w);
    });
    world.RegisterScene(kSceneEditor, "Editor", BuildEditor);
    // The practice scenes of the older weapon scripts, reached only by their names.
    legacy::RegisterLegacyScenes(world);
}

void EnsureGameManager(eng::World& world) {
    if (GameManager::instance) return;
    auto* gm = world.CreateObject("GameManager");
    gm->AddComponent<GameManager>();
    world.Frame(0);  // gives the creation calls now
}

}  // namespace game
