// The boss records of the boss fight: 24-character strings, each one boss's look, weapons,
// health, size, bot level and arena (decoded by animeFightData). The game's own records come
// in rising difficulty, from a lone dagger fighter to a giant with three weapons.
#pragma once

#include <string>
#include <vector>

namespace game {

struct LevelData {
    std::vector<std::string> levels;
};

namespace boss_record {
// Character positions in a record.
inline constexpr std::size_t kLength = 24;
inline constexpr std::size_t kColor = 0, kColorLength = 11;
inline constexpr std::size_t kWeapon1 = 11, kWeapon2 = 13, kWeapon3 = 15;
inline constexpr std::size_t kSkin = 17;
inline constexpr std::size_t kHealth = 19, kSize = 20, kLevel = 21, kMap = 22;
// The boss the fight falls back on when the drawn record is refused or there is none: a
// level-2 swordsman of normal health and size on a random arena.
// clang-format off
inline constexpr const char* kFallback = "FFFFFFFFFFF" "01" "00" "00" "01" "n" "n" "2" "21";
// clang-format on
}  // namespace boss_record

// The game's boss records.
const LevelData& BossLevels();

}  // namespace game
