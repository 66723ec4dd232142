#include "state/layers.h"

#include <string>

#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace game {

namespace layers {
namespace {
int Pick(const std::array<int, kTeamCount>& family, int team) {
    return team >= 0 && team < kTeamCount ? family[static_cast<std::size_t>(team)] : -1;
}
}  // namespace

int BodyLayer(int team) {
    return Pick(kBody, team);
}
int WeaponLayer(int team) {
    return Pick(kWeapon, team);
}
int AbilityLayer(int team) {
    return Pick(kAbility, team);
}

int TeamOfLayer(int layer) {
    for (int t = 0; t < kTeamCount; ++t) {
        auto i = static_cast<std::size_t>(t);
        if (kBody[i] == layer || kWeapon[i] == layer || kAbility[i] == layer) return t;
    }
    return -1;
}

bool IsBodyLayer(int layer) {
    for (int l : kBody)
        if (l == layer) return true;
    return false;
}
}  // namespace layers

void SetupLayers() {
    using eng::Layers;
    using eng::PhysicsLayers;
    using namespace layers;

    Layers::SetName(kMap, "map");
    Layers::SetName(kEnd, "end");
    Layers::SetName(kHook, "hook");
    Layers::SetName(kIntangible, "intangible");
    for (int t = 0; t < kTeamCount; ++t) {
        auto i = static_cast<std::size_t>(t);
        std::string team = kTeamNames[i];
        // The body layers carry the bare team name: bots aim their sight rays by it.
        Layers::SetName(kBody[i], team);
        Layers::SetName(kWeapon[i], team + " weapon");
        Layers::SetName(kAbility[i], team + " ability");
    }

    // The matrix, from the most general rule to the most specific:
    // 1. Everything touches everything: map pieces, hazards, hookable surfaces, enemies' bodies,
    //    weapons and abilities all meet (weapons clash with weapons, bodies push bodies).
    //    Held weapons meet the map as launched objects do: they rest on floors and scrape walls
    //    (a ground contact closes a weapon part's damage gate), and no blade reaches through a
    //    wall. So the bullets-collide-with-walls rule, which moves a bullet from its weapon layer
    //    to its launched-object layer, changes no contact with the map.
    PhysicsLayers::SetAll(true);
    // 2. The user interface has no physics presence.
    for (int l = 0; l < Layers::kCount; ++l) PhysicsLayers::SetCollide(kUI, l, false);
    // 3. A team never touches itself: its fighters' parts (a ragdoll's own limbs included), its
    //    weapons and its running abilities pass through each other, so a fighter cannot hurt or
    //    block itself or a team-mate.
    for (int t = 0; t < kTeamCount; ++t) {
        auto i = static_cast<std::size_t>(t);
        const int own[3] = {kBody[i], kWeapon[i], kAbility[i]};
        for (int a : own)
            for (int b : own) PhysicsLayers::SetCollide(a, b, false);
    }
    // 4. An intangible body part only rests on the map: it passes through fighters, weapons,
    //    hazards and other intangible parts until it returns to its own layer.
    for (int l = 0; l < Layers::kCount; ++l) PhysicsLayers::SetCollide(kIntangible, l, l == kMap);
}

}  // namespace game
