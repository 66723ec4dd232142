// MenuManager: the map selector, over the built-in arenas and the saved maps (in battles) or
// the two survival courses.
#include "frontend/menu/map_preview.h"
#include "frontend/menu/menu_logic.h"
#include "frontend/menu/menu_manager.h"
#include "platform/core/world.h"
#include "platform/ui/graphic.h"
#include "state/game_manager.h"

namespace game {

namespace {
// Moves the menu's map choice and shows it. The arrow handlers step mapSurvival or mapBattle,
// whichever the game state's Survival flag selects, and then SetMap turns on the preview whose
// MapNum matches. Saved maps are shown by name through the MapEdit captions instead, so those are
// cleared on each step before a new name is written. Without a game state the selector behaves as
// in a battle.
bool InSurvival(const eng::Ref<GameManager>& gm) {
    return gm && gm->Survival;
}
}  // namespace

void MenuManager::ClearMapNames() {
    for (auto& t : MapEdit)
        if (t) t->text.clear();
}

// Saved maps are numbered on from kFirstSavedMap, so the difference is the index into saveMaps.
// Outside that list the captions keep their text, which is why callers clear them first.
void MenuManager::ShowSavedMapName() {
    const int i = mapBattle - menu_logic::kFirstSavedMap;
    if (i < 0 || i >= static_cast<int>(saveMaps.size())) return;
    const std::string& name = saveMaps[static_cast<std::size_t>(i)];
    for (auto& t : MapEdit) {
        if (!t) continue;
        t->text = name;
        t->fontSize = static_cast<float>(menu_logic::SavedMapFontSize(name));
    }
}

void MenuManager::mapMinus() {
    Play(ButtonPress7);
    if (InSurvival(Gmanaj)) {
        ClearMapNames();
        mapSurvival = menu_logic::SurvivalMinus(mapSurvival);
    } else {
        mapBattle = menu_logic::MapMinus(mapBattle, static_cast<int>(saveMaps.size()));
        ClearMapNames();
        if (mapBattle > menu_logic::kLastBuiltInMap) ShowSavedMapName();
    }
    SetMap(mapBattle, 0);
}

void MenuManager::mapPlus() {
    Play(ButtonPress7);
    if (InSurvival(Gmanaj)) {
        ClearMapNames();
        mapSurvival = menu_logic::SurvivalPlus(mapSurvival);
    } else {
        mapBattle = menu_logic::MapPlus(mapBattle, static_cast<int>(saveMaps.size()));
        ClearMapNames();
        if (mapBattle > menu_logic::kLastBuiltInMap) ShowSavedMapName();
    }
    SetMap(mapBattle, 0);
}

void MenuManager::SetMap(int NumMap, int) {
    const bool survival = InSurvival(Gmanaj);
    const int shown = survival ? mapSurvival : NumMap;
    // Hidden previews have to be found too, since each one is built inactive.
    for (auto* preview : world().FindObjectsOfType<map>(true))
        preview->gameObject()->SetActive(preview->MapNum == shown);
    // With a built-in battle map the captions are left as they are, as the arrow handlers have
    // already emptied them.
    if (mapBattle <= menu_logic::kLastBuiltInMap) return;
    if (survival) {
        ClearMapNames();
        return;
    }
    ShowSavedMapName();
}

void MenuManager::SetArrowMap(bool ArrowState) {
    for (std::size_t i = 0; i < ArrowMap.size() && i < 2; ++i)
        if (ArrowMap[i]) ArrowMap[i]->SetActive(ArrowState);
}

}  // namespace game
