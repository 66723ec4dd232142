// The weapons' shared data assets: authored once, shared by every instance, never written while
// a match runs. Components hold them by const pointer; the assets live for the whole run.
//
// Every list is indexed by ability number (or by team for team colours). Indices are checked
// where they are used: a number outside a list is refused with a log line rather than read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace game {

// Per ability: how many ticks it runs, how many ticks its cooldown lasts, its ready colour.
struct WeaponData {
    std::vector<int> ActiveDuration;
    std::vector<int> Cooldown;
    std::vector<eng::Color> col;

    // All three lists have an entry for numAbility; logs what and who asked when not.
    bool HasAbility(int numAbility, std::string_view who) const;
};

// Per ability: the object template its effect object is instantiated from on first use.
struct ParticleConteneur {
    std::vector<std::string> PartEclat;

    bool HasAbility(int numAbility, std::string_view who) const;
};

// A list of colours: team colours (by team 0..3) or ability colours (by ability number).
struct ColorSheme {
    std::vector<eng::Color> Colors;

    // The colour at index, or null (and a log line naming who) when there is none.
    const eng::Color* At(int index, std::string_view who) const;
};

// A weapon's clash (weapon on weapon) and hit (weapon on body) sounds.
struct ArmeObject {
    std::vector<eng::ClipPtr> soundClash;
    std::vector<eng::ClipPtr> soundHit;
};

// The four team colours, in the shared style: what every team colourer reads.
const ColorSheme& TeamColors();
// The same, see-through: for rings and glows drawn over the fight.
const ColorSheme& SeeThroughTeamColors();

// The clips every weapon uses unless it brings its own: the bank's hit and clash.
const ArmeObject& DefaultArmeObject();

// The game's clip choice: an index below a random bound that is itself below the list's length,
// so with two or more clips the last never plays and lower ones are likelier. Null for an
// empty list.
eng::ClipPtr PickClip(const std::vector<eng::ClipPtr>& clips);

}  // namespace game
