// A fighter's colour code and the palette it is written in: 11 characters, one per body sprite,
// each naming one of 22 colours. The one table of which body part each character colours, shared
// by the arena fighter, the sprites that repeat its colours (its companions) and the selection
// screen's preview fighter.
//
// Character i colours body part kCodePart[i]: the head, the chest, the pelvis, then the arms, the
// hands, the legs and the feet, front one first (the fighter blueprint's order).
//
// Companion k takes the colour of body sprite kCompanionSource[k]. Companions are the round caps
// the look draws over the joints, in the colour of the part that reaches over the joint, so that a
// fighter in several colours shows clean joints: the chest over the waist, the pelvis over the
// hips, the legs over the ankles, the feet at the heels, the arms over the wrists, the hands at
// the knuckles and the front arm over the front shoulder. They are not the joint dots the outline
// styles remove or whiten: an outline never touches them.
//
// The preview fighter of the selection screen has 12 sprites: sprites 0 to 10 are the body parts
// in code order, sprite 11 is the front hip cap, which repeats sprite 7 (the front leg).
#pragma once

#include <array>
#include <string_view>

#include "fighter/fighter_blueprint.h"
#include "platform/core/math.h"

namespace game::colour_code {

inline constexpr int kLength = 11;

// The palette's characters, in palette order (case matters: 'a' and 'A' differ).
inline constexpr std::array<char, 22> kPalette{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A',
                                               'B', 'C', 'D', 'E', 'F', 'a', 'b', 'c', 'd', 'e', 'f'};

// The colour of a palette character, alpha 1; false (and out untouched) outside the palette.
bool PaletteColor(char c, eng::Color& out);
// The palette's colour, or white outside it (the menus' rule).
eng::Color PaletteColorOrWhite(char c);

inline constexpr std::array<blueprint::Part, kLength> kCodePart{
    blueprint::kHead, blueprint::kChest, blueprint::kPelvis, blueprint::kArm1,
    blueprint::kArm2, blueprint::kHand1, blueprint::kHand2,  blueprint::kLeg1,
    blueprint::kLeg2, blueprint::kFoot1, blueprint::kFoot2};

inline constexpr std::array<int, kLength> kCompanionSource{1, 2, 7, 8, 9, 10, 3, 4, 5, 6, 3};

inline constexpr int kPreviewSprites = 12;
inline constexpr int kPreviewMirror = 7;

// The default codes of slots 0 to 3.
inline constexpr std::array<std::string_view, 4> kDefaults{"99999999999", "55555555555", "77777777777",
                                                           "bbbbbbbbbbb"};

}  // namespace game::colour_code
