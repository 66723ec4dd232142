// Paints the four fighters at the start of a match: each in its slot's colour code in battles
// without team-mates, in survival and in the boss fight, and in plain team colours when team-mates
// fight together (or outside the battle modes, as in the editor). The companions, the caps that
// repeat body colours over the joints, then take the colours of the body sprites they repeat.
#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class GameManager;

class SetColour : public eng::Behaviour<SetColour> {
  public:
    using Sprites = std::vector<eng::Ref<eng::SpriteRenderer>>;

    eng::Ref<GameManager> gameManaj;
    // For each slot: its body sprites (indexed like the colour code) and its companions.
    Sprites player4, player4Art, player3, player3Art, player2, player2Art, player1, player1Art;
    // At least two present slots share a team.
    bool teamGame = false;
    int player1Team = 0, player2Team = 0, player3Team = 0, player4Team = 0;
    // By team 0 to 3.
    std::array<eng::Color, 4> TeamColor{};

    void checkTeam();
    void setColor();

    // The body sprites and companions of slot 0 to 3.
    Sprites& BodyOf(int slot);
    Sprites& CompanionsOf(int slot);
    // Fills a slot's arrays from the fighter under root.
    void Bind(int slot, eng::GameObject* root);

  protected:
    void Start() override;

  private:
    int& TeamOf(int slot);
};

}  // namespace game

namespace game {
// The arena scene's SetColour over the fighters under the given roots (null for an absent slot),
// in the style's team colours.
SetColour* SetUpSetColour(eng::World& world, const std::array<eng::GameObject*, 4>& fighters);
}  // namespace game
