// The fighter fixture with a referee in the scene, and quick access to what makes a fighter
// mortal and playable: its health, its human controller and its moves.
#pragma once

#include <vector>

#include "fighter/barre.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_fixture.h"
#include "fighter/hum_cont.h"
#include "fighter/player_ability.h"
#include "fighter/stickman_manag.h"
#include "platform/input/input.h"

namespace health_test {

struct Mortal : fighter_test::Fighter {
    game::CharHP* hp = nullptr;
    game::humCont* human = nullptr;
    game::PlayerAbility* ability = nullptr;
};

class HealthTest : public fighter_test::FighterTest {
  protected:
    void SetUp() override {
        FighterTest::SetUp();
        eng::Input::Reset();
        referee = world->CreateObject("StickmanManag")->AddComponent<game::StickmanManag>();
        // A battle with the rules of a first start: gravity on, every other rule off.
        gm->Mode = 1;
    }
    void TearDown() override {
        eng::Input::Reset();
        FighterTest::TearDown();
    }

    // Spawns slot's fighter on team and kind, as the arena set-up does, and lets it start.
    // Each slot has its own place along the arena, far enough from the others not to touch.
    Mortal Join(int slot, int team, int type = 1) { return JoinAt(Place(slot), slot, team, type); }
    Mortal JoinAt(eng::Vec2 at, int slot, int team, int type = 1) {
        Mortal m;
        static_cast<fighter_test::Fighter&>(m) = Spawn(at, slot);
        m.hp = m.root->GetComponent<game::CharHP>();
        m.human = m.pd->GetComponent<game::humCont>();
        m.ability = m.root->GetComponent<game::PlayerAbility>();
        m.hp->InitPlayer(team, type);
        if (type == 0) m.human->SetEnabled(true);
        fighters.push_back(m);
        return m;
    }
    static eng::Vec2 Place(int slot) { return {-50.0f + 20.0f * static_cast<float>(slot), 0}; }

    game::StickmanManag* referee = nullptr;
    std::vector<Mortal> fighters;
};

}  // namespace health_test
