#include "arena/boss/level_data.h"

namespace game {

// Each record: colour code (head, chest, pelvis, arms, hands, legs, feet), main weapon, second-hand
// weapon, foot weapon, accessory, health letter, size letter, bot level, arena. Weapon numbers
// are those of the menu (1 sword, 2 hammer, 4 gun, 6 flail, 7 bow, 11 boots, 12 dagger, 14 katana,
// 17 scythe, 18 circular saw, 19 axe, 20 lance, 22 shield, 24 spear, 25 laser sword, 26 bazooka,
// 27 pickaxe, 31 battle axe, 34 staff, 36 crossbow, 38 lollipop, ...). The katana, the staff, the
// lance and the crossbow take both hands: a record naming one names no second-hand weapon.
const LevelData& BossLevels() {
    // clang-format off
    static const LevelData data{{
        // colour code  main  2nd   foot  skin  hp   size lvl  map
        "D666666666F" "12" "00" "00" "02" "n" "o" "1" "01",  // the scout: a dagger
        "D333333333F" "19" "00" "00" "03" "o" "o" "1" "02",  // the woodcutter: an axe
        "D8888888880" "24" "00" "00" "04" "o" "h" "1" "04",  // the spearman
        "Daaaaaaaaab" "07" "00" "00" "05" "h" "h" "1" "06",  // the archer
        "E0000000000" "02" "00" "00" "06" "h" "h" "2" "07",  // the smith: a hammer
        "5cccccccccF" "14" "00" "00" "07" "h" "h" "2" "09",  // the ronin: a katana
        "e11111111FF" "06" "00" "11" "08" "H" "h" "2" "10",  // the flail knight, booted
        "9bbbbbbbbbb" "25" "22" "00" "09" "H" "h" "2" "12",  // the laser guard: blade and shield
        "dCCCCCCCCdd" "38" "10" "00" "10" "H" "H" "2" "14",  // the sweet tooth: lollipop and ice cream
        "4ffffffffFF" "17" "00" "00" "11" "H" "H" "2" "15",  // the reaper: a scythe
        "EFFFFFFFFFF" "31" "00" "00" "12" "m" "H" "2" "17",  // the executioner: a battle axe
        "3222222222F" "20" "00" "11" "02" "m" "H" "3" "18",  // the jouster: a lance in both hands, booted
        "6777777778F" "04" "12" "00" "03" "m" "H" "3" "25",  // the gunslinger: gun and dagger
        "0EEEEEEEE00" "27" "00" "02" "04" "m" "H" "3" "31",  // the miner: pickaxe, a spinning hammer
        "BAAAAAAAAFF" "18" "01" "00" "05" "M" "H" "3" "29",  // the sawman: saw and sword
        "F1111111122" "26" "00" "11" "06" "M" "H" "3" "28",  // the gunner: bazooka and boots
        "aeeeeeeee99" "34" "00" "00" "07" "M" "m" "3" "27",  // the monk: a staff in both hands
        "2FFFFFFFF11" "36" "00" "18" "08" "M" "m" "3" "30",  // the hunter: a crossbow in both hands, a saw
        "c55555555cc" "14" "00" "11" "09" "M" "m" "3" "32",  // the katana master, booted
        "FDDDDDDDD33" "31" "01" "02" "10" "M" "m" "3" "34",  // the warlord: battle axe, sword, hammer
        "1FFFFFFFFF1" "17" "25" "18" "11" "M" "m" "3" "35",  // the dark reaper: scythe, laser sword, saw
        "e5555555544" "25" "25" "11" "12" "M" "m" "3" "37",  // the golden champion
    }};
    // clang-format on
    return data;
}

}  // namespace game
