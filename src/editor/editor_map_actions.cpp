// EditorManag: the open map and the map files. Save writes the open map over its file or as a
// new numbered file; load opens the map picked in the drop-down; new and copy write an empty
// map or a copy of the scene under a new number; delete removes the open map's file after the
// confirmation screen and opens the map before it. Every button schedules its action a little
// later by name, and none of them acts during a test run (the scene then holds played tiles).
//
// One drop-down is both the list of saved maps (its options and value) and the list the load
// button opens. Code sets its value without raising a pick, so that a save, a new map or a
// delete never reloads a map by itself; every pick from the list loads, even of the chosen item.
#include <filesystem>
#include <string>

#include "editor/editor_geometry.h"
#include "editor/editor_manag.h"
#include "editor/maps/level_input_test.h"
#include "editor/maps/save_data.h"
#include "editor/maps/save_manager.h"
#include "editor/maps/save_system.h"
#include "editor/maps/tile.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widgets.h"

namespace game {

namespace {
constexpr float kActionDelay = 0.1f;
constexpr float kLoadCheckDelay = 0.03f;
constexpr float kNewMapDelay = 0.4f;
// The name of the map file (its number) from its full path.
std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}
}  // namespace

// ---- The listing and the drop-down ----

void EditorManag::Relist() {
    if (!saveManag) return;
    saveManag->saveFiles = MapFolder::ListMapFiles();
    totMap = static_cast<int>(saveManag->saveFiles.size());
}

void EditorManag::RebuildOptions() {
    mapsOption.clear();
    if (saveManag)
        for (const auto& file : saveManag->saveFiles) mapsOption.push_back("map " + NameOf(file));
    if (mapList) {
        mapList->ClearOptions();
        mapList->AddOptions(mapsOption);
    }
}

void EditorManag::ShowMapName(const std::string& text) {
    if (MapNum) MapNum->text = text;
}

void EditorManag::ShowDropdown(bool on) {
    if (!MapAffichage) return;
    if (!on) {
        MapAffichage->Hide();
        MapAffichage->gameObject()->SetActive(false);
        return;
    }
    MapAffichage->gameObject()->SetActive(true);
    MapAffichage->Show();
}

bool EditorManag::MapActionsLocked() {
    if (!test) return false;
    Play(buttonerror);
    return true;
}

void EditorManag::setmap() {
    totMap = saveManag ? static_cast<int>(saveManag->saveFiles.size()) : 0;
    RebuildOptions();
}

void EditorManag::destroyAllTile() {
    for (Tile* t : world().FindObjectsOfType<Tile>(true)) world().Destroy(t->gameObject());
}

// ---- Save ----

void EditorManag::SaveMap() {
    Invoke("sMap", kActionDelay);
    Invoke("deselect", kLockSeconds);
    SetObject(kMapAction);
}

void EditorManag::sMap() {
    if (MapActionsLocked()) return;
    const int files = saveManag ? static_cast<int>(saveManag->saveFiles.size()) : 0;
    if (world().FindObjectsOfType<Tile>().empty() || (files >= MAP_LIMIT && !load)) {
        Play(button_select);
        return;
    }
    Play(button_option);
    if (load) {
        if (Methods) Methods->Save(MapToSave);
        eng::Log::Info("save existing map = " + MapToSave);
        return;
    }
    totMap = files;
    SaveAsNewMap();
}

void EditorManag::SaveAsNewMap() {
    const auto name = MapFolder::NewMapName();
    if (!name) return;
    ShowMapName(*name);
    if (Methods) Methods->Save(*name);
    MapToSave = *name;
    load = true;
    Relist();
    eng::Log::Info("Files = " + std::to_string(totMap));
    RebuildOptions();
    if (mapList) mapList->SetValueWithoutNotify(editor_geometry::MapNumberOf(*name) - 1);
}

// ---- Load ----

void EditorManag::LoadMap() {
    if (MapAffichage && MapAffichage->gameObject()->activeSelf()) {
        ShowDropdown(false);
    } else {
        confirmLoad = false;
        Invoke("confLoadFunct", kLoadCheckDelay);
        ShowDropdown(true);
        confirmLoad = true;
    }
    SetObject(kMapAction);
}

void EditorManag::confLoadFunct() {
    if (!confirmLoad) ShowDropdown(false);
}

void EditorManag::LoadMapAff(int) {
    SetObject(kMapAction);
    Invoke("lMap", kActionDelay);
    Invoke("deselect", kLockSeconds);
    if (MapAffichage) MapAffichage->Hide();
    Play(button_option);
}

void EditorManag::lMap() {
    if (MapActionsLocked()) return;
    eng::Log::Info("load, map tot = " + std::to_string(totMap));
    ShowDropdown(false);
    if (totMap <= 0) {
        Play(buttonerror);
        return;
    }
    Relist();
    // The drop-down's index must name a file of the listing as it is now.
    const int i = mapList ? mapList->value() : -1;
    if (!saveManag || i < 0 || i >= static_cast<int>(saveManag->saveFiles.size())) {
        Play(buttonerror);
        return;
    }
    DeselectAll();
    const std::string name = NameOf(saveManag->saveFiles[static_cast<std::size_t>(i)]);
    // The load replaces the current map only when the file gave one; a missing or corrupt file
    // leaves the scene and the open map as they were, so that the next save cannot write the
    // old tiles into the other file.
    SaveData::Current();
    const auto before = SaveData::current;
    if (Methods) Methods->Load(name);
    if (SaveData::current == before) {
        Play(buttonerror);
        return;
    }
    Play(button_option);
    load = true;
    MapToSave = name;
    eng::Log::Info(MapToSave);
    ShowMapName(MapToSave);
}

// ---- New map and copy ----

bool EditorManag::NewMapRefused() {
    Relist();
    return totMap >= MAP_LIMIT || !MapFolder::NewMapName();
}

void EditorManag::CreateNewMap(int copy) {
    if (MapActionsLocked()) return;
    // Refused before anything is destroyed: the open map stays open over its own tiles.
    if (NewMapRefused()) {
        Play(buttonerror);
        return;
    }
    if (copy == 0) destroyAllTile();
    Invoke("cNMap", kNewMapDelay);
    Invoke("deselect", kLockSeconds);
}

void EditorManag::cNMap() {
    if (MapActionsLocked()) return;
    eng::Log::Info("new map");
    const int files = saveManag ? static_cast<int>(saveManag->saveFiles.size()) : 0;
    if (files >= MAP_LIMIT) {
        Play(buttonerror);
        return;
    }
    Play(button_option);
    eng::Log::Info(std::to_string(files) + " sur " + std::to_string(MAP_LIMIT));
    DeselectAll();
    totMap = files;
    eng::Log::Info("Files = " + std::to_string(totMap));
    // An empty map after a new one, a duplicate of the open map after a copy.
    SaveAsNewMap();
}

// ---- Delete ----

void EditorManag::ShowDeleteMapScreen() {
    if (DeleteMapScreen) {
        DeleteMapScreen->SetActive(true);
        if (auto* q = DeleteMapScreen->transform().Find("Panel/Question"))
            if (auto* text = q->gameObject()->GetComponent<eng::Text>())
                text->text = load ? "Delete map " + MapToSave + "?" : "No map is open";
    }
    OPTION = kHand;
    ColorIcons();
    Play(button_option);
}

void EditorManag::RemoveDeleteMapScreen() {
    if (DeleteMapScreen) DeleteMapScreen->SetActive(false);
    Play(button_option);
}

void EditorManag::DeleteMap() {
    Invoke("DMap", kNewMapDelay);
    Invoke("deselect", kLockSeconds);
    if (DeleteMapScreen) DeleteMapScreen->SetActive(false);
}

void EditorManag::DMap() {
    if (MapActionsLocked()) return;
    const int files = saveManag ? static_cast<int>(saveManag->saveFiles.size()) : 0;
    // The map's number comes from its two digits; anything else names no file.
    const int k = editor_geometry::MapNumberOf(MapToSave);
    if (files == 0 || !load || k < 1) {
        Play(buttonerror);
        return;
    }
    Play(button_option);
    DeselectAll();
    eng::Log::Info(std::string(1, MapToSave[0]));
    eng::Log::Info(std::string(1, MapToSave[1]));
    eng::Log::Info(std::to_string(k));
    eng::Log::Info("remove " + MapToSave);
    Relist();
    eng::Log::Info("number of map = " + std::to_string(totMap));
    MapFolder::DeleteMap(k);
    Relist();
    eng::Log::Info("number of map = " + std::to_string(totMap));
    RebuildOptions();
    // No map is open until the load below opens one: a failed load must not leave the deleted
    // map open, or the next save would bring its file back.
    ShowMapName("x");
    load = false;
    MapToSave = "0";
    if (mapList && mapList->value() > 0) mapList->SetValueWithoutNotify(mapList->value() - 1);
    destroyAllTile();
    lMap();
}

}  // namespace game
