// Every older weapon script of the practice scenes, with the sign by which its power shows it has
// fired (its own counters). The flick, the scripted runs and the bot runs walk this one table.
#pragma once

#include <ostream>
#include <string>

#include "legacy/baton.h"
#include "legacy/boot.h"
#include "legacy/bouclier.h"
#include "legacy/double_axe.h"
#include "legacy/faux.h"
#include "legacy/gauntlet.h"
#include "legacy/hache.h"
#include "legacy/hammer.h"
#include "legacy/ice_cream.h"
#include "legacy/infinity_gauntlet.h"
#include "legacy/katana.h"
#include "legacy/knife.h"
#include "legacy/lance.h"
#include "legacy/lancier.h"
#include "legacy/lightsab.h"
#include "legacy/lollipop.h"
#include "legacy/pioche.h"
#include "legacy/sci.h"
#include "legacy/script_common.h"
#include "legacy/sword.h"
#include "legacy/yoyo.h"

namespace legacy_test {

struct ScriptRow {
    const char* script;
    bool (*fired)(game::legacy::LegacyScript&);
};

inline void PrintTo(const ScriptRow& row, std::ostream* os) {
    *os << row.script;
}

// A test name from the row's script.
inline std::string RowName(const ScriptRow& row) {
    std::string name = row.script;
    std::erase(name, '-');
    return name;
}

template <class T>
bool CooledDown(game::legacy::LegacyScript& s) {
    return dynamic_cast<T&>(s).Cooldown > 0;
}

inline const ScriptRow kScriptRows[] = {
    {"legacy-sword",
     [](game::legacy::LegacyScript& s) { return dynamic_cast<game::legacy::Sword&>(s).RecupHit > 0; }},
    {"legacy-yoyo", CooledDown<game::legacy::Yoyo>},
    {"legacy-katana", CooledDown<game::legacy::katana>},
    {"legacy-lance", CooledDown<game::legacy::Lance>},
    {"legacy-double-axe", CooledDown<game::legacy::DoubleAxe>},
    {"legacy-axe", CooledDown<game::legacy::Hache>},
    {"legacy-hammer",
     [](game::legacy::LegacyScript& s) { return dynamic_cast<game::legacy::Hammer&>(s).RecupHit > 0; }},
    {"legacy-pickaxe", CooledDown<game::legacy::Pioche>},
    {"legacy-laser-sword", CooledDown<game::legacy::lightsab>},
    {"legacy-knife", CooledDown<game::legacy::Knife>},
    {"legacy-scythe", CooledDown<game::legacy::Faux>},
    {"legacy-saw", CooledDown<game::legacy::SCi>},
    {"legacy-gloves",
     [](game::legacy::LegacyScript& s) { return dynamic_cast<game::legacy::Gauntlet&>(s).UltTime > 0; }},
    {"legacy-crystal-gauntlet", CooledDown<game::legacy::InfinityGauntlet>},
    {"legacy-boot", CooledDown<game::legacy::Boot>},
    {"legacy-shield", CooledDown<game::legacy::Bouclier>},
    {"legacy-staff", CooledDown<game::legacy::baton>},
    {"legacy-spear", CooledDown<game::legacy::Lancier>},
    {"legacy-lollipop",
     [](game::legacy::LegacyScript& s) { return dynamic_cast<game::legacy::Lollipop&>(s).CooldownUlt > 0; }},
    {"legacy-ice-cream", CooledDown<game::legacy::IceCream>},
};

}  // namespace legacy_test
