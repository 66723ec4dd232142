/*
 * The stick is written before the avoidance starts; from then on the bot's draws leave it
 * untouched until AvoidEnd.
 */
#include "arena/older_bots/ai_manaj.h"

#include "arena/older_bots/ai_direction.h"

namespace game {

void AiManaj::Start() {
    Invoke("launch", kLaunchDelay, [this] { launch = true; });
}

void AiManaj::OnAvoidDanger(eng::Vec2 avoidDir) {
    if (!launch || !playerJaune) return;
    playerJaune->SetStick(avoidDir);
    playerJaune->WaitForAvoid();
}

}  // namespace game
