// The selection screen's preview fighters wearing their slot's weapon and head accessory: the
// picture of the chosen grid item copied onto the figure's body or head and placed by a table per
// weapon and per accessory, so that each weapon sits in the hand and each accessory on the head.
//
// Units: the preview's body counts about 8.6 units from the top of the head to the feet, its
// front hand at (2.55, -2), the feet at (+-1.6, -5); its head counts the accessories' head units
// (the head is a circle 0.8 across). A grid item holds the weapon picture as its child 0, at 20
// times the body's units, and the accessory picture as its child 1, at 65 times the head's.
#pragma once

#include <array>

#include "platform/core/math.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuSelect;

namespace previews {

// A weapon's place on the preview body: position, scale and rotation (degrees).
struct WeaponPlace {
    float x, y, scale, rotation;
};
// By weapon number 0..41; the pairs (9, 11, 40) hold their first picture here.
extern const std::array<WeaponPlace, 42> kWeaponPlaces;
// The mirrored second picture of weapons 9, 11 and 40 (false for the others).
bool SecondPicture(int n, WeaponPlace& place);

// Scale of the grid pictures: weapon pictures are divided by this on the preview body, accessory
// pictures by the other on the preview head.
inline constexpr float kWeaponGridScale = 20;
inline constexpr float kSkinGridScale = 65;
// The grey head under a grid's accessory picture (a part of its drawing the preview leaves out).
inline constexpr const char* kHeadUnder = "HeadUnder";

// Whether weapon n can be chosen: "Random", or a number whose family is in the game.
bool WeaponBuilt(int n);

// Places a copied weapon picture on the body by the table (side: 1 left figure, 0 right); a number
// outside the table logs "Error" and leaves the picture where it was copied.
void SetWeapon(MenuSelect& ms, eng::GameObject& arme, int num, int player);
// Places a copied accessory picture on the head by the table; numbers not listed keep the copy's
// placement.
void SetSkin(eng::GameObject& skin, int num);
void setObjDimension(eng::GameObject& obj, float x, float y, float size, float rot);

// Rebuilds a side's preview weapon or accessory from its grid item n (nothing for accessory 1 or a
// number with no grid item, which is logged).
void BuildWeapon(MenuSelect& ms, bool left, int n);
void BuildSkin(MenuSelect& ms, bool left, int n);

// The builders by slot (slots 0 and 2 on the left figure, 1 and 3 on the right).
void InstanteSkin(MenuSelect& ms, int slot);
void InstanteWeapon(MenuSelect& ms, int slot);
// 0.2 s after the screen starts: slot 0 and 1's accessory and weapon, and their paint colours.
void inst(MenuSelect& ms);

}  // namespace previews
}  // namespace game
