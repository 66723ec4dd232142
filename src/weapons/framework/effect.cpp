/*
 * Binds a spawned effect to its owner's team. Init records the team first, because the mask
 * rewrites read it, then goes through the listed parts: object layers, weapon parts, damage areas,
 * effector masks and colours. Null entries in the lists are skipped.
 */
#include "weapons/framework/effect.h"

#include <string>

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team_mask.h"

namespace game {

namespace {
bool InTeams(int team) {
    return team >= 0 && team < layers::kTeamCount;
}

// All four team flags set, the owner's cleared: the part hits the owner's enemies.
void EnemiesOf(int team, bool& blue, bool& red, bool& green, bool& purple) {
    // A team out of range leaves the flags as they were.
    if (!InTeams(team)) return;
    blue = red = green = purple = true;
    bool* own[layers::kTeamCount] = {&blue, &red, &green, &purple};
    *own[team] = false;
}
}  // namespace

std::uint32_t Effect::MaskEffect(std::uint32_t maskCopie, int pl1, int pl2, int pl3, int pl4) const {
    return TeamMaskRewrite(maskCopie, {pl1, pl2, pl3, pl4}, teamEffect);
}

std::uint32_t Effect::AllFamilies(std::uint32_t mask) const {
    using namespace layers;
    // The rewrites are chained, each family working on the result of the one before.
    mask = MaskEffect(mask, kBody[0], kBody[1], kBody[2], kBody[3]);
    mask = MaskEffect(mask, kWeapon[0], kWeapon[1], kWeapon[2], kWeapon[3]);
    return MaskEffect(mask, kAbility[0], kAbility[1], kAbility[2], kAbility[3]);
}

void Effect::Init(eng::Rigidbody2D* rbLinked, PlayerDirection* playdirPl, int Team) {
    teamEffect = Team;
    playDir = playdirPl;
    rbLink = rbLinked;

    for (auto* o : GameObjlayer)
        if (o) o->SetLayer(TeamLayerFromTemplate(o->layer(), Team));

    for (auto* part : colWeap) {
        if (!part) continue;
        // Must come before ChangeExplosMask, which reads teamEffect for the burst's mask, tint and
        // layer.
        part->teamEffect = Team;
        eng::Log::Info("NumTeam = " + std::to_string(Team));
        part->ChangeExplosMask(playdirPl);
        // RedContact marks a filter authored for team 0. For team 1 the part ends with blue, green
        // and purple set and red cleared.
        if (part->AttackOnlyEnnemy && part->RedContact)
            EnemiesOf(Team, part->BlueContact, part->RedContact, part->GreenContact, part->PurpleContact);
    }

    // Once an area in the enemies-of-team-0 form is met, it and every later area hit the
    // owner's enemies.
    bool rewrite = false;
    // The order of the list matters: for team 2, a red-only area becomes blue, red and purple, and
    // an unflagged area after it gets the same flags, while one before it stays open to any team.
    for (auto* area : colAera) {
        if (!area) continue;
        if (!area->ContactBlue && area->ContactRed) rewrite = true;
        if (!area->ContactBlue && !area->ContactRed) eng::Log::Info("No Specifi Area");
        if (rewrite)
            EnemiesOf(Team, area->ContactBlue, area->ContactRed, area->ContactGreen, area->ContactPurple);
    }

    // Starting from the authored mask keeps a second Init from rewriting an already rewritten one.
    for (auto* e : areaEff)
        if (e) e->colliderMask = AllFamilies(MaskAsAuthored::Of(*e));
    for (auto* e : PointEff)
        if (e) e->colliderMask = AllFamilies(MaskAsAuthored::Of(*e));

    for (auto* c : colTeam)
        if (c) c->InitColor(Team);
}

void Effect::RemapReferences(const eng::CloneMap& m) {
    m.All(GameObjlayer, colWeap, colAera, areaEff, PointEff, colTeam, rbLink);
}

}  // namespace game
