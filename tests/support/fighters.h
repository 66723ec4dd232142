// A slot's fighter made from its object template, with the control hub that tests drive.
#pragma once

#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "platform/core/world.h"

namespace test_support {

struct MadeFighter {
    eng::GameObject* root = nullptr;
    game::PlayerDirection* pd = nullptr;
};

inline MadeFighter MakeFighter(eng::World& world, int slot, eng::Vec3 at, float rotation = 0) {
    MadeFighter f;
    f.root = world.Instantiate(game::FighterTemplateName(slot), at, rotation);
    if (eng::Transform* hub = f.root ? f.root->transform().Find(game::FighterHubName(slot)) : nullptr)
        f.pd = hub->gameObject()->GetComponent<game::PlayerDirection>();
    return f;
}

}  // namespace test_support
