// How the boss looks: every body part painted by its colour code (one palette character per
// part: head, chest, pelvis, arms, hands, legs, feet) and its accessory drawn on its head, so
// that the boss stands out from the team-coloured fighters it meets.
#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace eng {
class GameObject;
}

namespace game {

class BossLook {
  public:
    // Accessory number 1 is none.
    static constexpr int kNoAccessory = 1;

    // The palette colour of a colour-code character; false for a character outside it.
    static bool PaletteColor(char c, eng::Color& color);
    // Paints the fighter under root by code (a character outside the palette leaves its part).
    static void Paint(eng::GameObject* root, std::string_view code);
    // Puts the accessory on the fighter's head; none for 1 or below.
    static void AddAccessory(eng::GameObject* root, int accessory);
    // Both.
    static void Dress(eng::GameObject* root, std::string_view code, int accessory);
};

}  // namespace game
