/*
 * Turns a code character into a colour by finding its index in kPalette and reading the same index
 * of kColours, so both tables must keep one order and length. 'A' is index 10, pure blue; 'a' is
 * index 16, {0, 0.5, 1}.
 */
#include "fighter/colour_code.h"

namespace game::colour_code {

namespace {
// clang-format off
constexpr std::array<eng::Color, 22> kColours{{
    {0.4528f, 0.1728f, 0}, {0.7f, 0, 0},           {1, 0, 0},         {1, 0.384f, 0},
    {1, 0.7f, 0},          {1, 1, 0},              {0.5f, 1, 0.5f},   {0, 1, 0},
    {0, 0.5283f, 0},       {0, 1, 1},              {0, 0, 1},         {0.5f, 0, 1},
    {1, 0, 1},             {1, 0.6557f, 0.45754f}, {0.8f, 0.8f, 0.8f}, {0, 0, 0},
    {0, 0.5f, 1},          {0.1f, 0.2f, 0.5f},     {0.5f, 0, 0.5f},   {1, 0.514151f, 1},
    {1, 1, 1},             {0.368f, 0.368f, 0.368f},
}};
// clang-format on
}  // namespace

bool PaletteColor(char c, eng::Color& out) {
    for (std::size_t i = 0; i < kPalette.size(); ++i)
        if (kPalette[i] == c) {
            out = kColours[i];
            return true;
        }
    return false;
}

eng::Color PaletteColorOrWhite(char c) {
    eng::Color col = eng::Color::White();
    // The result can be ignored: a miss leaves col white.
    PaletteColor(c, col);
    return col;
}

}  // namespace game::colour_code
