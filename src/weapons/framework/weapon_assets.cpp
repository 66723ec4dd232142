/*
 * Holds the bounds checks for per-ability lists and the shared default assets. Lookups go through
 * Holds and log a warning naming the caller when an index has no entry, so callers get false or
 * null instead of reading past a list. The shared schemes and sounds are local statics, built on
 * first call and returned by reference, which lets components keep pointers to them.
 */
#include "weapons/framework/weapon_assets.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/style.h"

namespace game {

namespace {
template <class List>
bool Holds(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

void Refuse(std::string_view who, std::string_view asset, int index) {
    eng::Log::Warning(std::string(who) + ": ability " + std::to_string(index) + " has no entry in its " +
                      std::string(asset));
}
}  // namespace

bool WeaponData::HasAbility(int numAbility, std::string_view who) const {
    // The three lists are read by the same index, so all must hold it: with sizes 2, 2 and 1,
    // ability 1 is refused.
    if (Holds(ActiveDuration, numAbility) && Holds(Cooldown, numAbility) && Holds(col, numAbility))
        return true;
    Refuse(who, "weapon data", numAbility);
    return false;
}

bool ParticleConteneur::HasAbility(int numAbility, std::string_view who) const {
    if (Holds(PartEclat, numAbility)) return true;
    Refuse(who, "effect list", numAbility);
    return false;
}

const eng::Color* ColorSheme::At(int index, std::string_view who) const {
    // The pointer leads into the scheme's own list, so it is valid only while that list is
    // unchanged.
    if (Holds(Colors, index)) return &Colors[static_cast<std::size_t>(index)];
    eng::Log::Warning(std::string(who) + ": no colour at " + std::to_string(index));
    return nullptr;
}

const ColorSheme& TeamColors() {
    static const ColorSheme colors{
        {eng::style::kTeam[0], eng::style::kTeam[1], eng::style::kTeam[2], eng::style::kTeam[3]}};
    return colors;
}

const ColorSheme& SeeThroughTeamColors() {
    constexpr float kAlpha = 0.45f;
    // Same team order as TeamColors, so one team number fits either scheme; only the alpha
    // differs.
    static const ColorSheme colors{
        {eng::style::kTeam[0].WithAlpha(kAlpha), eng::style::kTeam[1].WithAlpha(kAlpha),
         eng::style::kTeam[2].WithAlpha(kAlpha), eng::style::kTeam[3].WithAlpha(kAlpha)}};
    return colors;
}

const ArmeObject& DefaultArmeObject() {
    // The clips are looked up once, on the first call, and the same ones are returned from then
    // on.
    static const ArmeObject sounds{{eng::SoundBank::Get("clash")}, {eng::SoundBank::Get("hit")}};
    return sounds;
}

eng::ClipPtr PickClip(const std::vector<eng::ClipPtr>& clips) {
    const int n = static_cast<int>(clips.size());
    // An empty list gives null before any random number is drawn.
    if (n == 0) return nullptr;
    const int k = eng::Random::Range(0, n);
    return clips[static_cast<std::size_t>(eng::Random::Range(0, k))];
}

}  // namespace game
