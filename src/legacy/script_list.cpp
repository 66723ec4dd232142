// The one list of the older weapon scripts that have a practice scene, in scene order. A new
// script adds its entry here (and its template beside its code).
#include "legacy/templates.h"

namespace game::legacy {

std::span<const ScriptDef> Scripts() {
    // clang-format off
    static const ScriptDef list[] = {
        kSwordScript,
        kYoyoScript,
        kKatanaScript,
        kLanceScript,
        kDoubleAxeScript,
        kHacheScript,
        kHammerScript,
        kPiocheScript,
        kLightsabScript,
        kKnifeScript,
        kFauxScript,
        kSCiScript,
        kGauntletScript,
        kInfinityGauntletScript,
        kBootScript,
        kBouclierScript,
        kBatonScript,
        kLancierScript,
        kLollipopScript,
        kIceCreamScript,
        kFouetScript,
        kGrappinScript,
        kBoomerangScript,
        kBladeScript,
        kArcScript,
        kArbaletScript,
        kHarpScript,
        kWandScript,
        kGuitarreScript,
        kLampScript,
        kIronHandScript,
        kCardsScript,
        kPinceauScript,
        kPortalGunScript,
        kBazoukaScript,
        kGunScript,
        kSniperScript,
        kArmCannonScript,
        kBombScript,
        kPotionScript,
        kShurikenScript,
    };
    // clang-format on
    return list;
}

}  // namespace game::legacy
