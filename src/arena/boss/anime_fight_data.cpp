/*
 * Turns one drawn text record into a boss fight by lending the boss's slot in the game manager to
 * it for one match. SetUp decodes and checks the record, keeps the player's settings, then
 * overwrites them; it has to run before Awake, which resizes the boss, and Start, which queues the
 * extra weapons. The keeping_ flag ties these steps together: it is set while the player's
 * settings are on loan, and the later steps do nothing without it. The settings go back when the
 * match ends or this object goes away, whichever is first.
 */
#include "arena/boss/anime_fight_data.h"

#include <algorithm>

#include "fighter/char_hp.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "weapons/arming.h"
#include "weapons/weapon_registry.h"

namespace game {

namespace rec = boss_record;

namespace {
constexpr int kNoFighter = -1;
constexpr int kFirstBotLevel = 1, kLastBotLevel = 3;
constexpr int kSlots = 4, kTeams = 4;
// Outline style of the boss: its joints drawn as they are.
constexpr int kBossOutline = 1;
// Limb parts of the weapon protocol: second hand and first foot.
constexpr int kSecondHand = 1, kFirstFoot = 2;

std::string Num(int n) {
    return std::to_string(n);
}
}  // namespace

// '0' and any character that is not a digit both give 0, so a bad character reads as zero: "x7"
// becomes 7 in TwoDigits.
int animeFightData::Digit(char c) {
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

int animeFightData::TwoDigits(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size()) return 0;
    return 10 * Digit(text[at]) + Digit(text[at + 1]);
}

// Case matters: 'h' is 1.5 but 'H' is 2. An unknown letter gives 0, which CheckDecoded replaces
// with 1 if the field is still 0 by then.
float animeFightData::LetterCode(char c) {
    switch (c) {
        case 'l':
            return 0.5f;
        case 'g':
            return 0.75f;
        case 'n':
            return 1;
        case 'o':
            return 1.25f;
        case 'h':
            return 1.5f;
        case 'H':
            return 2;
        case 'm':
            return 2.5f;
        case 'M':
            return 3;
        default:
            return 0;
    }
}

// Adds to the fields instead of setting them, so it must run once per object: decoding weapon 12
// twice would leave 24. The colour code goes in front of any text already in color3. A record that
// is too short changes nothing.
void animeFightData::Decode(std::string_view record) {
    if (record.size() < rec::kLength) return;
    for (std::size_t i = 0; i < rec::kColorLength; ++i)
        color3.insert(std::min(i, color3.size()), 1, record[rec::kColor + i]);
    weapon31 += TwoDigits(record, rec::kWeapon1);
    weapon32 += TwoDigits(record, rec::kWeapon2);
    weapon33 += TwoDigits(record, rec::kWeapon3);
    skin3 += TwoDigits(record, rec::kSkin);
    hp3 += LetterCode(record[rec::kHealth]);
    size3 += LetterCode(record[rec::kSize]);
    level3 += Digit(record[rec::kLevel]);
    Map += TwoDigits(record, rec::kMap);
}

// Runs after Decode and before anything is copied to the game manager, so that only values within
// range get there. Each bad value is replaced on its own and the rest of the record still counts.
// Weapon 0 passes, as it means no weapon.
void animeFightData::CheckDecoded() {
    int* weapons[3] = {&weapon31, &weapon32, &weapon33};
    for (int* w : weapons)
        if (*w < 0 || *w > kMenuWeaponCount) {
            eng::Log::Warning("Boss weapon " + Num(*w) + " refused: no such weapon");
            *w = 0;
        }
    // A boss of no health would fall at the first touch, one of no size would have no body.
    if (!(hp3 > 0)) {
        eng::Log::Warning("Boss health refused: " + std::to_string(hp3) + ", the boss starts at full health");
        hp3 = 1;
    }
    if (!(size3 > 0)) {
        eng::Log::Warning("Boss size refused: " + std::to_string(size3) + ", the boss keeps its size");
        size3 = 1;
    }
    // Level 0 would hand the boss to the player's stick, 4 to 9 would leave it standing still.
    if (level3 < kFirstBotLevel || level3 > kLastBotLevel) {
        eng::Log::Warning("Boss bot level " + Num(level3) + " refused: level " + Num(kDefaultLevel));
        level3 = kDefaultLevel;
    }
    // The records name built-in arenas; a saved map's number belongs to one player's folder.
    if (Map < 0 || Map > kLastMap) {
        eng::Log::Warning("Boss map " + Num(Map) + " refused: no such arena, a random one");
        Map = kRandomMap;
    }
}

int animeFightData::PlayableWeapon(int n) {
    if (n <= 0 || n > kWeaponCount || !WeaponTemplateName(n).empty()) return n;
    // Stand-ins hold on one limb: a two-handed one given for the second hand would be refused.
    const int stand = StandInWeapon(/*singleLimbOnly=*/true);
    if (stand == 0) return 0;
    eng::Log::Info("Boss weapon " + Num(n) + " not in the game yet: weapon " + Num(stand));
    return stand;
}

int animeFightData::BossTeam(const GameManager& gm) {
    // Empty slots are skipped because their team number may be left over and would block a free
    // team.
    const auto takenByOther = [&gm](int team) {
        for (int s = 0; s < kSlots; ++s)
            if (s != kBossSlot && gm.TypePl[static_cast<std::size_t>(s)] != kNoFighter &&
                gm.TeamPl[static_cast<std::size_t>(s)] == team)
                return true;
        return false;
    };
    const int own = gm.TeamPl[kBossSlot];
    if (!takenByOther(own)) return own;
    // Takes the lowest free team: if the boss shares team 1 with slot 0 and nobody is on team 0,
    // it gets 0. With the boss in one of the four slots, the other three can fill at most three
    // teams, so a free one is found.
    for (int team = 0; team < kTeams; ++team)
        if (!takenByOther(team)) {
            eng::Log::Warning("Boss team " + Num(own) + " refused: another fighter is on it, team " +
                              Num(team));
            return team;
        }
    return own;
}

// Returns false, with nothing in the game manager changed, when there is no manager or the mode is
// not the boss mode.
bool animeFightData::SetUp() {
    if (!Gmanag) Gmanag = world().FindObjectOfType<GameManager>(true);
    if (!Gmanag) Gmanag = GameManager::instance;
    GameManager* gm = Gmanag.get();
    if (!gm || gm->Mode != kBossMode) return false;

    std::string record = rec::kFallback;
    if (!lvlData || lvlData->levels.empty()) {
        eng::Log::Warning("No boss record: the default boss fights");
    } else {
        const int n = eng::Random::Range(0, static_cast<int>(lvlData->levels.size()));
        eng::Log::Info("num Boss = " + Num(n));
        const std::string& drawn = lvlData->levels[static_cast<std::size_t>(n)];
        // The length must match exactly. Decode alone would accept a longer record and read it at
        // the usual offsets.
        if (drawn.size() == rec::kLength)
            record = drawn;
        else
            eng::Log::Warning("Boss record " + Num(n) + " refused: " + Num(static_cast<int>(drawn.size())) +
                              " characters instead of " + Num(static_cast<int>(rec::kLength)) +
                              ", the default boss fights");
    }
    Data = record;
    Decode(Data);
    CheckDecoded();

    // The snapshot is taken before the first write and only once. A second SetUp during the same
    // loan would otherwise keep the boss's values as the player's.
    if (!keeping_) {
        kept_ = {gm->TypePl[kBossSlot],
                 gm->TeamPl[kBossSlot],
                 gm->Outline3,
                 gm->map,
                 gm->weaponG,
                 gm->AccesorieG,
                 gm->color3,
                 gm->damageMult,
                 gm->Damage};
        keeping_ = true;
    }
    gm->TypePl[kBossSlot] = level3;
    gm->TeamPl[kBossSlot] = BossTeam(*gm);
    gm->Outline3 = kBossOutline;
    gm->map = Map;
    // Only the first weapon goes through the game manager; weapon32 and weapon33 wait for
    // ArmExtraWeapons.
    gm->weaponG = PlayableWeapon(weapon31);
    gm->AccesorieG = skin3;
    gm->color3 = color3;
    gm->damageMult = 1;
    gm->Damage = false;
    return true;
}

void animeFightData::RestorePlayerSettings() {
    if (!keeping_) return;
    // Cleared first, so that the later calls from the match end, OnDestroy and the destructor do
    // nothing and cannot overwrite settings changed since.
    keeping_ = false;
    GameManager* gm = Gmanag ? Gmanag.get() : GameManager::instance.get();
    if (!gm) return;
    gm->TypePl[kBossSlot] = kept_.type;
    gm->TeamPl[kBossSlot] = kept_.team;
    gm->Outline3 = kept_.outline;
    gm->map = kept_.map;
    gm->weaponG = kept_.weapon;
    gm->AccesorieG = kept_.accessory;
    gm->color3 = kept_.color;
    gm->damageMult = kept_.damageMult;
    gm->Damage = kept_.damage;
}

void animeFightData::ApplyToBoss() {
    if (applied_) return;
    eng::GameObject* root = world().Find(FighterTemplateName(kBossSlot));
    if (!root) {
        eng::Log::Warning("No boss fighter \"" + FighterTemplateName(kBossSlot) + "\" in the arena");
        return;
    }
    // Set only once the fighter is found, so a failed call can be repeated. A second full pass
    // would add depPl3 again and scale the hinge anchors twice.
    applied_ = true;
    if (!charact3)
        if (auto* hub = root->transform().Find(FighterHubName(kBossSlot)))
            charact3 = hub->gameObject()->GetComponent<PlayerDirection>();
    PlayerDirection* pd = charact3.get();
    // The health component linked from the fighter's hub comes first; the one on the root is used
    // when that link is missing.
    CharHP* health = pd && pd->CharData ? pd->CharData : root->GetComponent<CharHP>();
    if (health) health->Hp = hp3;

    eng::Transform& t = root->transform();
    t.SetPosition(t.position() + depPl3);
    // Scaled about the first foot, so that the boss stands where it stood.
    eng::Rigidbody2D* foot = pd && !pd->PiedsR.empty() ? pd->PiedsR[0] : nullptr;
    // Measured after the depPl3 shift, so the shift is kept. Example from scale 1 to size 2: root
    // at height 2, foot at 0; scaling puts the foot at -2, and raising the root by 2 to height 4
    // brings it back to 0. Without a foot, both readings are the root's own position and nothing
    // is corrected.
    const eng::Vec3 before = foot ? foot->transform().position() : t.position();
    t.SetLocalScale({size3, size3, 1});
    const eng::Vec3 after = foot ? foot->transform().position() : t.position();
    t.SetPosition(t.position() + (before - after));
    // Colliders follow the scale; hinge anchors are in body units, so they are scaled here to
    // keep each limb hinged at its end.
    for (auto* hinge : root->GetComponentsInChildren<eng::HingeJoint2D>(true))
        hinge->SetAnchor(hinge->anchor() * size3);
    // Its colour code and accessory (color3, AccesorieG) are put on with every fighter's at the start.
}

void animeFightData::ArmExtraWeapons() {
    GameManager* gm = Gmanag.get();
    PlayerDirection* pd = charact3.get();
    // The call arrives later than Start, so the state is checked again: the slot may have been
    // emptied in between.
    if (!gm || gm->Mode != kBossMode || gm->TypePl[kBossSlot] == kNoFighter || !pd) return;
    eng::GameObject* root = world().Find(FighterTemplateName(kBossSlot));
    if (!root) return;
    struct Extra {
        int number;
        eng::Rigidbody2D* limb;
        int part;
    };
    const Extra extras[] = {{weapon32, pd->mainsR.size() > 1 ? pd->mainsR[1] : nullptr, kSecondHand},
                            {weapon33, pd->PiedsR.empty() ? nullptr : pd->PiedsR[0], kFirstFoot}};
    for (const Extra& e : extras) {
        if (e.number == 0) continue;
        if (!ArmFighter(world(), {.weaponNumber = PlayableWeapon(e.number),
                                  .fighter = root,
                                  .owner = pd,
                                  .limb = e.limb,
                                  .part = e.part,
                                  .team = gm->TeamPl[kBossSlot]}))
            eng::Log::Info("No weapon " + Num(e.number) + " for the boss");
    }
}

void animeFightData::Awake() {
    // Runs once the scene is built: the fighters exist, none has started.
    if (keeping_) ApplyToBoss();
}

void animeFightData::Start() {
    // After every start of the scene, so after the arena set-up armed the boss's first hand.
    if (!keeping_) return;
    // The name must match an entry in CallMethod's table.
    Invoke("ArmExtraWeapons", 0);
    referee_ = world().FindObjectOfType<StickmanManag>(true);
}

void animeFightData::FixedUpdate() {
    // Stops the polling once the settings are back. Without a referee, they stay on loan until
    // this object is destroyed.
    if (!keeping_) return;
    // The rewards are counted by then: the boss's slot has done its part.
    if (referee_ && referee_->matchEnded) RestorePlayerSettings();
}

animeFightData::~animeFightData() {
    RestorePlayerSettings();
}

void animeFightData::OnDestroy() {
    RestorePlayerSettings();
}

bool animeFightData::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"ArmExtraWeapons", &animeFightData::ArmExtraWeapons},
                          {"RestorePlayerSettings", &animeFightData::RestorePlayerSettings}});
}

// Returns null and creates no object outside the boss mode.
animeFightData* CreateBossFight(eng::World& world) {
    const GameManager* gm = GameManager::instance.get();
    if (!gm) gm = world.FindObjectOfType<GameManager>(true);
    if (!gm || gm->Mode != animeFightData::kBossMode) return nullptr;
    auto* boss = world.CreateObject("animeFightData")->AddComponent<animeFightData>();
    // Must come before SetUp, which falls back to the default boss when it has no levels. SetUp is
    // called directly because Awake comes only once the scene is built and expects the loan to be
    // in place.
    boss->lvlData = &BossLevels();
    boss->SetUp();
    return boss;
}

}  // namespace game
