/*
 * Fills saveFiles with the map folder's listing at start and again when GetLoadFiles is called by
 * name, creating the folder first.
 */
#include "editor/maps/save_manager.h"

#include "editor/maps/save_system.h"

namespace game {

void SaveManager::GetLoadFiles() {
    MapFolder::EnsureExists();
    saveFiles = MapFolder::ListMapFiles();
}

void SaveManager::Start() {
    GetLoadFiles();
}

bool SaveManager::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"GetLoadFiles", &SaveManager::GetLoadFiles}, {"OnSave", &SaveManager::OnSave}});
}

}  // namespace game
