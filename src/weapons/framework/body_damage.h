// How weapons hurt fighters: the damage factor of each body-part tag and the way to the
// fighter's health from a touched part. Shared by contact damage and area damage.
#pragma once

#include <string_view>

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace game {

class CharHP;
class GameManager;

namespace tags {
inline constexpr std::string_view kHead = "tete";
inline constexpr std::string_view kLimb = "membre";
inline constexpr std::string_view kWeakPoint = "pointfaible";
inline constexpr std::string_view kWeapon = "arme";
inline constexpr std::string_view kGround = "sol";
inline constexpr std::string_view kWall = "mur";
inline constexpr std::string_view kBouncy = "rebond";
}  // namespace tags

// 0.66 for a weak point, 0.5 for a limb, 0.83 for a head; 0 for any other tag.
float TagDamageFactor(std::string_view tag);
bool IsBodyTag(std::string_view tag);

// The rule's damage multiplier; without a game state, the rule's default (1).
float DamageMultiplier(const GameManager* gm);

// The health on the part or up its parents, or null (a part of no fighter).
CharHP* FindCharHP(eng::GameObject& part);
// The health on the part's parent object only, or null (no parent, or no health there).
CharHP* ParentCharHP(eng::GameObject& part);
// The fighter's torso body, which weapons push along with a hit limb; may be null.
eng::Rigidbody2D* TorsoOf(CharHP& hp);
// Hands the damage, already multiplied by the attacker's factors, to the fighter.
void Hurt(CharHP& hp, float damage);

}  // namespace game
