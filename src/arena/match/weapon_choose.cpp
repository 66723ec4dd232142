/*
 * Prepares the fighters of a match from the game state's four slots, in several passes. Start
 * builds the weapon pool, binds each slot's parts and hands its health the team and type, then
 * chooses and arms the weapons, and last removes the fighters of empty slots or switches the
 * others on with their controller. The passes share arrays indexed by slot, in which a null entry
 * means that the part was not found and its step is skipped. Weapon indexes count from 0 and
 * weapon numbers from 1; an index of -1 means no weapon.
 */
#include "arena/match/weapon_choose.h"

#include <string>

#include "fighter/bot_ai.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_template.h"
#include "fighter/hum_cont.h"
#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/store/save_game.h"
#include "state/game_manager.h"
#include "weapons/arming.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"

namespace game {

namespace {
// Slot types as Start reads them: -1 is an empty slot, 0 a human and 1 to 3 a bot.
constexpr int kNone = -1;
constexpr int kHuman = 0;
constexpr int kFirstBattleMode = 1, kLastBattleMode = 4;
// The body's own contact damage (a fighter thrown into another by an ability).
constexpr float kBodyDamage = 0.05f;

// The body's own contact part, inactive until an ability needs it; authored for team 0 like
// every weapon part and bound to the fighter's team by its health at the set-up.
CollisionWeapon* AddBodyContactPart(eng::World& w, eng::GameObject* root, PlayerDirection* pd) {
    // Hung on the body part where there is one, so that it moves with it, and otherwise on the
    // root. It takes the layer of whichever object carries it.
    eng::GameObject* chest = pd && pd->corpsR ? pd->corpsR->gameObject() : root;
    auto* obj = w.CreateObject("Colision", chest);
    obj->SetLayer(chest->layer());
    auto* col = obj->AddComponent<CollisionWeapon>();
    col->DAMAGE = kBodyDamage;
    col->AttackOnlyEnnemy = true;
    col->RedContact = true;
    col->Arme_Data = &DefaultArmeObject();
    obj->SetActive(false);
    return col;
}
}  // namespace

bool ScoreColor(int team, eng::Color& color) {
    static constexpr eng::Color kColors[4] = {
        {0, 0.8f, 1, 1}, {1, 0.8f, 0, 1}, {0.3f, 1, 0.3f, 1}, {1, 0.3f, 1, 1}};
    // color is left untouched for such a team, so ShowScore keeps the colour the label already
    // had.
    if (team < 0 || team > 3) return false;
    color = kColors[team];
    return true;
}

void weaponChoose::InitWeapon() {
    // These defaults are passed along with the stored flags. The limit is an index and is
    // included: an unlockedWeapon of 3 would unlock entries 0 to 3, weapon numbers 1 to 4.
    std::vector<bool> unlockedByDefault(weapon.size());
    for (std::size_t i = 0; i < weapon.size(); ++i)
        unlockedByDefault[i] = static_cast<int>(i) <= unlockedWeapon;
    weaponLocks = eng::SaveGame::LoadBools("weapon", unlockedByDefault);
    weapRandom = eng::SaveGame::LoadBools("randWeap", std::vector<bool>(weapon.size(), true));
    // Emptied first, so that a repeated call, also possible by name through CallMethod, does not
    // enter weapons twice.
    weaponAvailable.clear();
    // The two lists are loaded separately and may differ in length; only indexes present in both
    // are considered.
    const std::size_t both = std::min(weaponLocks.size(), weapRandom.size());
    for (std::size_t i = 0; i < both; ++i) {
        // A weapon not in the game yet is never drawn.
        const bool exists = i < weapon.size() && !weapon[i].empty();
        if (weaponLocks[i] && weapRandom[i] && exists) weaponAvailable.push_back(static_cast<int>(i));
    }
}

int weaponChoose::weapSel(int /*chose*/, int SelectWeap) {
    // Number 5 gives index 4, while 0 gives -1 and leads to the draw. A chosen number is not
    // checked against the list here; Arm deals with one that is out of range.
    int index = SelectWeap - 1;
    if (index < 0) {
        eng::Log::Info("random weapon " + std::to_string(weaponAvailable.size()));
        index = weaponAvailable.empty() ? -1
                                        : weaponAvailable[static_cast<std::size_t>(eng::Random::Range(
                                              0, static_cast<int>(weaponAvailable.size())))];
    }
    eng::Log::Info("choose = " + std::to_string(index));
    return index;
}

void weaponChoose::Destrox() {
    world().Destroy(this);
}

// Fills only entries that are still null, so parts assigned beforehand are kept and a second call
// replaces nothing. Without a root or a hub it stops early and leaves the remaining entries null,
// which Start tolerates.
void weaponChoose::BindSlot(int s) {
    const auto i = static_cast<std::size_t>(s);
    eng::GameObject* root = player[i].get();
    if (!root) {
        root = world().Find(FighterTemplateName(s));
        player[i] = root;
    }
    if (!root) return;
    if (!playDir[i])
        if (auto* hub = root->transform().Find(FighterHubName(s)))
            playDir[i] = hub->gameObject()->GetComponent<PlayerDirection>();
    if (!PlayersChar[i]) PlayersChar[i] = root->GetComponent<CharHP>();
    PlayerDirection* pd = playDir[i];
    if (!pd) return;
    eng::GameObject* hub = pd->gameObject();
    if (!humanCont[i]) humanCont[i] = hub->GetComponent<humCont>();
    if (!BotCont[i]) {
        BotCont[i] = hub->GetComponent<BotAi>();
        if (!BotCont[i]) {
            BotCont[i] = hub->AddComponent<BotAi>();
            // A bot added here stays disabled until Start finds that the slot is a bot's;
            // otherwise it would also drive a human's fighter.
            BotCont[i]->SetEnabled(false);
        }
    }
    if (CharHP* hp = PlayersChar[i]; hp && !hp->colWeap) hp->colWeap = AddBodyContactPart(world(), root, pd);
}

void weaponChoose::Arm(int s, int index) {
    const auto i = static_cast<std::size_t>(s);
    // An index of -1 would become a huge value here, fail the range test and bring in the
    // replacement weapon, so Start filters -1 out before calling.
    const auto at = static_cast<std::size_t>(index);
    PlayerDirection* pd = playDir[i];
    int number = index + 1;
    if (at >= weapon.size() || weapon[at].empty()) {
        // A stored number whose family is not in the game yet: a built weapon in its place.
        const int stand = StandInWeapon();
        eng::Log::Info("Weapon " + std::to_string(number) + " not in the game yet: weapon " +
                       std::to_string(stand));
        number = stand;
    }
    // The order of the tests matters: mainsR[0] is read only after the hub and a non-empty list
    // are certain. The log names the weapon asked for, even when another number was tried in its
    // place.
    if (number <= 0 || !pd || pd->mainsR.empty() ||
        !ArmFighter(world(), {.weaponNumber = number,
                              .fighter = player[i].get(),
                              .owner = pd,
                              .limb = pd->mainsR[0],
                              .team = SkinChoose->TeamPl[i]}))
        eng::Log::Info("No weapon " + std::to_string(index + 1) + " for slot " + std::to_string(s));
}

void weaponChoose::ShowScore(int s, int team, int victories) {
    const auto i = static_cast<std::size_t>(s);
    eng::TextMesh* label = score[i].get();
    if (!label) return;
    label->gameObject()->SetActive(true);
    label->text = std::to_string(victories);
    if (eng::TextMesh* outline = scoreOutline[i].get()) {
        outline->gameObject()->SetActive(true);
        outline->text = label->text;
    }
    eng::Color c;
    if (ScoreColor(team, c)) label->color = c;
    // Carried with the fighter when the arena moves it to its spawn point.
    if (player[i]) label->transform().SetParent(&player[i]->transform(), true);
    const PlayerDirection* pd = playDir[i];
    if (pd && pd->tete) {
        const eng::Vec3 head = pd->tete->transform().position();
        // Set after the change of parent, in world coordinates, so the label ends up at the head
        // whatever its position was before. Without a head it stays where it was.
        label->transform().SetPosition(head + (s == 2 ? kScoreOffsetSlot2 : kScoreOffset));
    }
}

void weaponChoose::Start() {
    if (!SkinChoose)
        if (auto* obj = world().Find("GameManager")) SkinChoose = obj->GetComponent<GameManager>();
    if (!SkinChoose) SkinChoose = GameManager::instance;
    InitWeapon();
    GameManager* gm = SkinChoose.get();
    if (!gm) {
        eng::Log::Warning("weaponChoose: no game state");
        return;
    }

    for (int s = 0; s < kFighterSlots; ++s) {
        // Binding comes first because InitPlayer is called on the health found there, and by then
        // the body's contact part exists to be bound to the team.
        BindSlot(s);
        const auto i = static_cast<std::size_t>(s);
        if (PlayersChar[i]) PlayersChar[i]->InitPlayer(gm->TeamPl[i], gm->TypePl[i]);
    }

    std::array<int, 4> index{};
    index[0] = weapSel(0, gm->weaponB);
    if (!gm->RandomSameWeapon) {
        index[1] = weapSel(1, gm->weaponR);
        index[2] = weapSel(2, gm->weaponG);
        index[3] = weapSel(3, gm->weaponP);
    } else {
        // Slot 0's weapon goes to all four, whether it was chosen by number or drawn, so a random
        // match makes a single draw.
        index.fill(index[0]);
    }
    // A separate pass, so that fighters get their weapons before the loop below switches them on.
    for (int s = 0; s < kFighterSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        if (index[i] != -1 && gm->TypePl[i] != kNone && player[i]) Arm(s, index[i]);
    }

    StickmanManag* referee = world().FindObjectOfType<StickmanManag>(true);
    numPlayer = 0;
    for (int s = 0; s < kFighterSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        eng::GameObject* root = player[i].get();
        const int type = gm->TypePl[i];
        if (type == kNone) {
            if (root) {
                // Switched off first so that it never starts and never joins the referee's list.
                root->SetActive(false);
                // Taken off the referee's list before the destruction, so that the referee does
                // not keep a pointer to a fighter that is gone.
                if (referee) referee->RemoveTarget(playDir[i]);
                world().Destroy(root);
            }
            continue;
        }
        if (!root) continue;
        root->SetActive(true);
        if (gm->Mode >= kFirstBattleMode && gm->Mode <= kLastBattleMode)
            ShowScore(s, gm->TeamPl[i], gm->VictoryPl[i]);
        if (type == kHuman) {
            if (humanCont[i]) humanCont[i]->SetEnabled(true);
            ++numPlayer;
        } else if (type >= 1 && type <= 3 && BotCont[i]) {
            // Bot types 1, 2 and 3 become levels 0, 1 and 2; the level is set before the bot is
            // enabled.
            BotCont[i]->level = type - 1;
            BotCont[i]->SetEnabled(true);
        }
    }
    // numPlayer counts only human slots whose fighter was found. The canvas is null when the scene
    // brought its own sticks.
    if (numPlayer == 0 && JoystickCanvas) JoystickCanvas->SetActive(false);
}

bool weaponChoose::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"InitWeapon", &weaponChoose::InitWeapon}, {"Destrox", &weaponChoose::Destrox}});
}

}  // namespace game
