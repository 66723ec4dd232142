// Every older weapon script of the practice scenes, with the sign by which its power shows it has
// fired (its own counters). The flick, the scripted runs and the bot runs walk this one table.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "legacy/arbalet.h"
#include "legacy/arc.h"
#include "legacy/arm_cannon.h"
#include "legacy/baguette.h"
#include "legacy/baton.h"
#include "legacy/blade.h"
#include "legacy/bomb_launcher.h"
#include "legacy/boomerang.h"
#include "legacy/boot.h"
#include "legacy/bouclier.h"
#include "legacy/cards.h"
#include "legacy/double_axe.h"
#include "legacy/faux.h"
#include "legacy/firearms.h"
#include "legacy/fouet.h"
#include "legacy/gauntlet.h"
#include "legacy/grappin.h"
#include "legacy/guitarre.h"
#include "legacy/hache.h"
#include "legacy/hammer.h"
#include "legacy/ice_cream.h"
#include "legacy/infinity_gauntlet.h"
#include "legacy/katana.h"
#include "legacy/knife.h"
#include "legacy/lamp.h"
#include "legacy/lance.h"
#include "legacy/lancier.h"
#include "legacy/lightsab.h"
#include "legacy/lollipop.h"
#include "legacy/pinceau.h"
#include "legacy/pioche.h"
#include "legacy/portal_gun.h"
#include "legacy/sci.h"
#include "legacy/script_common.h"
#include "legacy/shuriken.h"
#include "legacy/sword.h"
#include "legacy/yoyo.h"

namespace legacy_test {

// One weapon scene and the way to tell that its power is running. A row holds two plain pointers,
// so copying it is cheap and owns nothing.
struct ScriptRow {
    // The scene name passed to Open, and also the source of the test name. The table fills it with
    // string literals, which live as long as the program.
    const char* script;
    // Null for a weapon with no power.
    bool (*fired)(game::legacy::LegacyScript&);
};

// GoogleTest finds this by its name and argument type, so it must stay in the namespace of
// ScriptRow. Without it a failed row would be shown as raw bytes.
inline void PrintTo(const ScriptRow& row, std::ostream* os) {
    *os << row.script;
}

// A test name from the row's script.
inline std::string RowName(const ScriptRow& row) {
    std::string name = row.script;
    // Hyphens are not allowed in the names of parameterised tests, so "legacy-double-axe" becomes
    // "legacydoubleaxe". Two scripts that differ only in hyphens would clash.
    std::erase(name, '-');
    return name;
}

// True while the cooldown is still running, not once it is over: a counter above zero means that
// the power fired a short while ago. T must have a Cooldown that can be compared with zero.
template <class T>
bool CooledDown(game::legacy::LegacyScript& s) {
    // A cast to a reference throws std::bad_cast on the wrong type, so a row paired with another
    // scene's script fails loudly. The test is for above zero and not for nonzero because a
    // counter such as the lance's goes on below zero while it is ready.
    return dynamic_cast<T&>(s).Cooldown > 0;
}

// Weapons that keep their countdown in Cooldown share the template; those with another counter,
// such as RecupHit or CooldownUlt, have their own lambda. The grapple, the boomerang and the
// blades are judged by being away from the hand. None of the lambdas captures anything, which is
// what lets them turn into plain function pointers.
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
    {"legacy-whip", nullptr},
    {"legacy-grapple",
     [](game::legacy::LegacyScript& s) { return !dynamic_cast<game::legacy::grappin&>(s).isGrab; }},
    {"legacy-boomerang",
     [](game::legacy::LegacyScript& s) { return !dynamic_cast<game::legacy::Boomerang&>(s).InHand(); }},
    {"legacy-blades",
     [](game::legacy::LegacyScript& s) {
         // One blade away is enough. If the second is thrown while the first is still out, the
         // sign stays true and a count of its changes sees one firing.
         auto& b = dynamic_cast<game::legacy::blade&>(s);
         return !b.InHand(1) || !b.InHand(2);
     }},
    {"legacy-bow",
     [](game::legacy::LegacyScript& s) { return dynamic_cast<game::legacy::Arc&>(s).CooldownUlt > 0; }},
    {"legacy-crossbow",
     [](game::legacy::LegacyScript& s) { return dynamic_cast<game::legacy::arbalet&>(s).CooldownUlt > 0; }},
    {"legacy-harp", CooledDown<game::legacy::Baguette>},
    {"legacy-wand", CooledDown<game::legacy::Baguette>},
    {"legacy-guitar", CooledDown<game::legacy::Guitarre>},
    {"legacy-lamp", CooledDown<game::legacy::Lamp>},
    {"legacy-iron-hand", CooledDown<game::legacy::IronHand>},
    {"legacy-cards", CooledDown<game::legacy::Cards>},
    {"legacy-paint-brush", CooledDown<game::legacy::Pinceau>},
    {"legacy-portal-gun", CooledDown<game::legacy::PortalGun>},
    {"legacy-bazooka", CooledDown<game::legacy::Bazouka>},
    {"legacy-gun", CooledDown<game::legacy::Gun>},
    {"legacy-sniper", CooledDown<game::legacy::Sniper>},
    {"legacy-arm-cannon", CooledDown<game::legacy::ArmCannon>},
    {"legacy-bomb", CooledDown<game::legacy::bomb>},
    {"legacy-potion", CooledDown<game::legacy::Potion>},
    {"legacy-shuriken", CooledDown<game::legacy::Shuriken>},
};

// The rows of the weapons that have a power.
inline std::vector<ScriptRow> PoweredRows() {
    // Copies the rows in table order and leaves out those with a null fired, here the whip alone,
    // so callers may call fired without checking it.
    std::vector<ScriptRow> rows;
    for (const ScriptRow& row : kScriptRows)
        if (row.fired) rows.push_back(row);
    return rows;
}

}  // namespace legacy_test
