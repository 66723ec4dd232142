// The head accessories a fighter may wear: their numbers, names and prices, one drawing each (the
// same for the selection grid, its preview fighter and the match), and where each sits on a head.
//
// Accessory 1 is none; 2 to kLast are drawn here. A drawing is made of sprites under the
// accessory's root, in head units: the head is a circle 0.8 across around the head's origin. Once
// placed (Place), every accessory sits on the head where it was drawn; the root's own position and
// scale are those of the placement table below, which the pictures are drawn for.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class TextMesh;
class World;
}  // namespace eng

namespace game::accessories {

inline constexpr int kNone = 1;
inline constexpr int kLast = 23;

// "None" for 1, the accessory's name for 2..kLast, "" otherwise.
std::string_view NameOf(int number);
// Its price in coins (0 for none and outside 2..kLast).
int PriceOf(int number);

// What a drawing hands the match template: the parts its components colour, flip or swing.
struct Drawing {
    // The part that takes the head's colour and the one that takes its shaded tint.
    eng::SpriteRenderer* coloured = nullptr;
    eng::SpriteRenderer* shaded = nullptr;
    // A second part in the head's colour.
    eng::SpriteRenderer* coloured2 = nullptr;
    // The object whose own sprite turns with the wearer.
    eng::GameObject* turning = nullptr;
    // The part that swings on the head (the root itself, for a hinged accessory).
    eng::GameObject* swinging = nullptr;
    // A text written on the accessory, and the order it is drawn at.
    eng::TextMesh* text = nullptr;
    int textOrder = 0;
    // Where flames rise from (a particle accessory).
    eng::GameObject* flames = nullptr;
};

// Draws accessory `number` under root (nothing outside 2..kLast); root is placed by Place.
Drawing Draw(eng::World& world, eng::GameObject& root, int number);

// The root's position and scale on a head (the table's where listed, else the origin and 1).
struct RootPlacement {
    eng::Vec2 position;
    float scale;
};
RootPlacement RootPlacementOf(int number);

// The placement on a head: position and scale of the accessory's root for the numbers the table
// lists (the others are left as they are), and for 5 and 6 the move of its first part (child 0).
void Place(eng::GameObject& accessory, int number);

// The object template of accessory `number` for the match, "Accessory N" (empty outside 2..kLast).
std::string TemplateName(int number);
// Registers the templates of accessories 2 to kLast.
void RegisterTemplates(eng::World& world);

}  // namespace game::accessories
