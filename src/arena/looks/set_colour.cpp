/*
 * Copies the teams from the game state, decides whether present fighters share one, then recolours
 * the sprites of all four slots. Bind has to fill the sprite lists before Start runs, because
 * Start paints once from whatever the lists hold. Inside Start, checkTeam must come before
 * setColor, which reads teamGame to choose between a slot's own palette and its team colour.
 * Companions come last, as they copy colours already put on the body.
 */
#include "arena/looks/set_colour.h"

#include "fighter/colour_code.h"
#include "fighter/fighter_look.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr int kNoFighter = -1;
constexpr int kSlots = 4;
constexpr int kFirstBattle = 1, kLastBattle = 4, kFirstOwnLook = 5;

// An index outside the list gives null, so a colour code longer than the body list, or a slot that
// was never bound, is skipped instead of read out of bounds.
eng::SpriteRenderer* At(SetColour::Sprites& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}
}  // namespace

// The slot is not range-checked here or in the two functions below; callers must pass 0 to 3.
SetColour::Sprites& SetColour::BodyOf(int slot) {
    Sprites* lists[kSlots] = {&player1, &player2, &player3, &player4};
    return *lists[slot];
}

SetColour::Sprites& SetColour::CompanionsOf(int slot) {
    Sprites* lists[kSlots] = {&player1Art, &player2Art, &player3Art, &player4Art};
    return *lists[slot];
}

int& SetColour::TeamOf(int slot) {
    int* teams[kSlots] = {&player1Team, &player2Team, &player3Team, &player4Team};
    return *teams[slot];
}

// Both lists are replaced, so binding a slot again drops the sprites of its earlier fighter.
void SetColour::Bind(int slot, eng::GameObject* root) {
    if (slot < 0 || slot >= kSlots) return;
    const FighterSprites f = FindFighterSprites(root);
    BodyOf(slot).assign(f.body.begin(), f.body.end());
    CompanionsOf(slot).assign(f.companions.begin(), f.companions.end());
}

void SetColour::Start() {
    if (!gameManaj)
        if (auto* obj = world().Find("GameManager")) gameManaj = obj->GetComponent<GameManager>();
    if (!gameManaj) gameManaj = GameManager::instance;
    const GameManager* gm = gameManaj.get();
    if (!gm) return;
    for (int s = 0; s < kSlots; ++s) TeamOf(s) = gm->TeamPl[static_cast<std::size_t>(s)];
    checkTeam();
    setColor();
}

void SetColour::checkTeam() {
    teamGame = false;
    const GameManager* gm = gameManaj.get();
    if (!gm) return;
    // Tests each pair of slots once. With teams 0, 1, 0, 2 the pair of slots 0 and 2 matches and
    // sets teamGame, but only if both have a fighter; an absent slot may hold the same team number
    // without making a team game.
    for (int i = 0; i < kSlots; ++i)
        for (int k = i + 1; k < kSlots; ++k) {
            const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(k);
            if (gm->TeamPl[a] == gm->TeamPl[b] && gm->TypePl[a] != kNoFighter &&
                gm->TypePl[b] != kNoFighter) {
                teamGame = true;
                TeamOf(i) = gm->TeamPl[a];
                TeamOf(k) = gm->TeamPl[b];
            }
        }
}

void SetColour::setColor() {
    GameManager* gm = gameManaj.get();
    if (!gm) return;
    // Mode 3 gives own looks until two fighters share a team, mode 5 and above gives them even
    // then, and mode 0 or below falls to team colours.
    const bool ownLooks =
        (gm->Mode >= kFirstBattle && gm->Mode <= kLastBattle && !teamGame) || gm->Mode >= kFirstOwnLook;
    for (int s = 0; s < kSlots; ++s) {
        const std::string& code = gm->ColorOf(s);
        Sprites& body = BodyOf(s);
        const int team = TeamOf(s);
        // The code's length also bounds the painting in team colours: an empty code leaves the
        // whole body as it was.
        for (int i = 0; i < static_cast<int>(code.size()); ++i) {
            eng::SpriteRenderer* sprite = At(body, i);
            if (!sprite) continue;
            eng::Color c;
            if (ownLooks) {
                // A character that PaletteColor rejects leaves the sprite's present colour.
                if (colour_code::PaletteColor(code[static_cast<std::size_t>(i)], c)) sprite->color = c;
            } else if (team >= 0 && team < static_cast<int>(TeamColor.size())) {
                sprite->color = TeamColor[static_cast<std::size_t>(team)];
            }
        }
    }
    // A separate pass after the bodies, since a companion copied earlier would keep its source's
    // old colour.
    for (int s = kSlots - 1; s >= 0; --s) {
        Sprites& body = BodyOf(s);
        Sprites& companions = CompanionsOf(s);
        for (int k = 0; k < colour_code::kLength; ++k) {
            eng::SpriteRenderer* companion = At(companions, k);
            eng::SpriteRenderer* source =
                At(body, colour_code::kCompanionSource[static_cast<std::size_t>(k)]);
            if (companion && source) companion->color = source->color;
        }
    }
}

}  // namespace game

namespace game {
SetColour* SetUpSetColour(eng::World& w, const std::array<eng::GameObject*, 4>& fighters) {
    auto* sc = w.CreateObject("SetColour")->AddComponent<SetColour>();
    for (int t = 0; t < 4; ++t) sc->TeamColor[static_cast<std::size_t>(t)] = eng::style::kTeam[t];
    for (int s = 0; s < 4; ++s) sc->Bind(s, fighters[static_cast<std::size_t>(s)]);
    return sc;
}
}  // namespace game
