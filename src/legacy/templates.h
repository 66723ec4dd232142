// The practice entries of the older weapon scripts, one per script, each defined beside its
// object template; script_list.cpp puts them in scene order.
#pragma once

#include "legacy/practice_scene.h"

namespace game::legacy {

// A const at namespace scope is private to its own .cpp by default. The extern here gives these
// names external linkage, and a defining file has to include this header before its definition;
// otherwise the constant stays private there and users of the name fail to link.
extern const ScriptDef kSwordScript;
extern const ScriptDef kYoyoScript;
extern const ScriptDef kKatanaScript;
extern const ScriptDef kLanceScript;
extern const ScriptDef kDoubleAxeScript;
extern const ScriptDef kHacheScript;
extern const ScriptDef kHammerScript;
extern const ScriptDef kPiocheScript;
extern const ScriptDef kLightsabScript;
extern const ScriptDef kKnifeScript;
extern const ScriptDef kFauxScript;
extern const ScriptDef kSCiScript;
extern const ScriptDef kGauntletScript;
extern const ScriptDef kInfinityGauntletScript;
extern const ScriptDef kBootScript;
extern const ScriptDef kBouclierScript;
extern const ScriptDef kBatonScript;
extern const ScriptDef kLancierScript;
extern const ScriptDef kLollipopScript;
extern const ScriptDef kIceCreamScript;
extern const ScriptDef kFouetScript;
extern const ScriptDef kGrappinScript;
// This entry and kBladeScript are defined together in throw_templates.cpp. Their build and wire
// functions sit in an unnamed namespace there, so other files reach them through these two
// constants.
extern const ScriptDef kBoomerangScript;
extern const ScriptDef kBladeScript;
extern const ScriptDef kArcScript;
extern const ScriptDef kArbaletScript;
extern const ScriptDef kHarpScript;
extern const ScriptDef kWandScript;
extern const ScriptDef kGuitarreScript;
extern const ScriptDef kLampScript;
extern const ScriptDef kIronHandScript;
extern const ScriptDef kCardsScript;
extern const ScriptDef kPinceauScript;
extern const ScriptDef kPortalGunScript;
extern const ScriptDef kBazoukaScript;
extern const ScriptDef kGunScript;
extern const ScriptDef kSniperScript;
extern const ScriptDef kArmCannonScript;
extern const ScriptDef kBombScript;
extern const ScriptDef kPotionScript;
extern const ScriptDef kShurikenScript;

}  // namespace game::legacy
