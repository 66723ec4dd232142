// The editor's list of saved map files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace game {

class SaveManager : public eng::Behaviour<SaveManager> {
  public:
    std::string loadButtonPrefab;        // object template; no behaviour uses it
    std::vector<std::string> saveFiles;  // full paths of the saved maps, in map-number order

    // Creates the map folder when missing and lists it (MapFolder::ListMapFiles).
    void GetLoadFiles();
    void OnSave() {}

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
};

}  // namespace game
