// The preferences and save-game stores opened on a fresh temporary folder, removed again when
// the test ends, so every test starts as a first run of the game.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/store/preferences.h"
#include "platform/store/save_game.h"

namespace test_support {

class ScratchStores {
  public:
    explicit ScratchStores(std::string_view prefix) {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               (std::string(prefix) + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        eng::Preferences::Open(dir_);
        eng::SaveGame::Open(dir_);
    }
    ~ScratchStores() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchStores(const ScratchStores&) = delete;
    ScratchStores& operator=(const ScratchStores&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

}  // namespace test_support
