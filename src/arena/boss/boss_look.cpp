/*
 * Turns a colour code and an accessory number into what is seen on a fighter. Dress tints the body
 * parts first, then AddAccessory builds a small group of sprites under the head, so that they move
 * and turn with it. Nothing is kept here between calls: the result lives in the fighter's own
 * objects, which are found by their blueprint names.
 */
#include "arena/boss/boss_look.h"

#include <string>

#include "fighter/fighter_blueprint.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace game {

namespace bp = blueprint;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {
// In front of the head (drawn at 4).
constexpr int kAccessoryOrder = 5;
constexpr float kRim = 0.035f;
constexpr Color kGold = Color::Rgb8(255, 196, 40);
constexpr Color kGem = Color::Rgb8(220, 30, 60);
constexpr Color kBone = Color::Rgb8(242, 232, 204);
constexpr Color kSteel = Color::Rgb8(150, 160, 178);
constexpr Color kCrest = Color::Rgb8(210, 40, 40);
constexpr Color kHat = Color::Rgb8(30, 30, 40);

// One sprite of an accessory. Place and turn are relative to the head, and order is added to
// kAccessoryOrder, so orders 0 to 2 draw at 5 to 7.
struct Piece {
    Sprite sprite;
    Vec2 at;
    float turn;
    Color color;
    int order;
};

// The holder stays at the head's origin, which lets the pieces use head coordinates directly. Each
// call makes a new holder and removes no earlier one, so call it once per fighter.
void AddPieces(eng::GameObject* head, std::initializer_list<Piece> pieces) {
    eng::World& w = head->world();
    auto* holder = w.CreateObject("BossAccessory", head);
    for (const Piece& p : pieces) {
        auto* o = w.CreateObject("Piece", holder);
        o->transform().SetLocalPosition({p.at.x, p.at.y, 0});
        o->transform().SetLocalRotation(p.turn);
        auto* sr = o->AddComponent<eng::SpriteRenderer>();
        sr->sprite = p.sprite.WithOutline(kRim);
        sr->color = p.color;
        sr->sortingOrder = kAccessoryOrder + p.order;
    }
}
}  // namespace

// Searches the table for an exact match, so case matters: 'A' is pure blue, 'a' a lighter one. On
// a miss color is left as it was.
bool BossLook::PaletteColor(char c, Color& color) {
    struct Entry {
        char c;
        Color color;
    };
    // clang-format off
    static constexpr Entry kPalette[] = {
        {'0', {0.4528f, 0.1728f, 0}}, {'1', {0.7f, 0, 0}},           {'2', {1, 0, 0}},
        {'3', {1, 0.384f, 0}},        {'4', {1, 0.7f, 0}},           {'5', {1, 1, 0}},
        {'6', {0.5f, 1, 0.5f}},       {'7', {0, 1, 0}},              {'8', {0, 0.5283f, 0}},
        {'9', {0, 1, 1}},             {'A', {0, 0, 1}},              {'B', {0.5f, 0, 1}},
        {'C', {1, 0, 1}},             {'D', {1, 0.6557f, 0.45754f}}, {'E', {0.8f, 0.8f, 0.8f}},
        {'F', {0, 0, 0}},             {'a', {0, 0.5f, 1}},           {'b', {0.1f, 0.2f, 0.5f}},
        {'c', {0.5f, 0, 0.5f}},       {'d', {1, 0.514151f, 1}},      {'e', {1, 1, 1}},
        {'f', {0.368f, 0.368f, 0.368f}},
    };
    // clang-format on
    for (const Entry& e : kPalette)
        if (e.c == c) {
            color = e.color;
            return true;
        }
    return false;
}

// The character at position i belongs to part i of bp::kParts, so the order of that table is part
// of the code's format. The shorter of the two ends the loop. A missing part still uses up its
// character, which keeps the later ones in step.
void BossLook::Paint(eng::GameObject* root, std::string_view code) {
    if (!root) return;
    for (std::size_t i = 0; i < code.size() && i < bp::kParts.size(); ++i) {
        eng::Transform* part = root->transform().Find(bp::kParts[i].name);
        auto* sprite = part ? part->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
        Color c;
        if (sprite && PaletteColor(code[i], c)) sprite->color = c;
    }
}

// The guard leaves 2 and up, so the remainder below is never negative. The four designs repeat: 2
// is the crown, 5 the top hat, 6 the crown again, and 12 gives 10 % 4 = 2, the helmet.
void BossLook::AddAccessory(eng::GameObject* root, int accessory) {
    if (!root || accessory <= kNoAccessory) return;
    eng::Transform* headT = root->transform().Find(bp::kParts[bp::kHead].name);
    if (!headT) return;
    eng::GameObject* head = headT->gameObject();
    // Sizes in the head's units: the head is 0.8 across, its top at 0.4.
    switch ((accessory - 2) % 4) {
        case 0:  // a crown of three points with a gem
            AddPieces(head, {{Sprite::Triangle({0.24f, 0.34f}), {-0.24f, 0.6f}, 12, kGold, 0},
                             {Sprite::Triangle({0.26f, 0.42f}), {0, 0.64f}, 0, kGold, 0},
                             {Sprite::Triangle({0.24f, 0.34f}), {0.24f, 0.6f}, -12, kGold, 0},
                             {Sprite::RoundedBox({0.74f, 0.2f}, 0.05f), {0, 0.44f}, 0, kGold, 1},
                             {Sprite::Circle(0.12f), {0, 0.44f}, 0, kGem, 2}});
            break;
        case 1:  // two horns
            AddPieces(head, {{Sprite::Triangle({0.22f, 0.55f}), {-0.3f, 0.5f}, 28, kBone, 0},
                             {Sprite::Triangle({0.22f, 0.55f}), {0.3f, 0.5f}, -28, kBone, 0}});
            break;
        case 2:  // a knight's helmet with a crest
            // The helmet is 0.92 wide to cover the 0.8 head. The dark bar has the highest order,
            // so it shows on the steel.
            AddPieces(head, {{Sprite::Triangle({0.3f, 0.5f}), {0, 0.62f}, 0, kCrest, 0},
                             {Sprite::RoundedBox({0.92f, 0.42f}, 0.18f), {0, 0.26f}, 0, kSteel, 1},
                             {Sprite::Box({0.5f, 0.08f}), {0.08f, 0.12f}, 0, kHat, 2}});
            break;
        default:  // a top hat
            // The ribbon is 0.57 wide against the hat's 0.56, so it covers the hat's full width.
            AddPieces(head, {{Sprite::RoundedBox({1.0f, 0.12f}, 0.05f), {0, 0.42f}, 0, kHat, 1},
                             {Sprite::Box({0.56f, 0.56f}), {0, 0.74f}, 0, kHat, 0},
                             {Sprite::Box({0.57f, 0.1f}), {0, 0.52f}, 0, kCrest, 2}});
            break;
    }
}

// A null root is accepted, since both steps return on it.
void BossLook::Dress(eng::GameObject* root, std::string_view code, int accessory) {
    Paint(root, code);
    AddAccessory(root, accessory);
}

}  // namespace game
