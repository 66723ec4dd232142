/*
 * Fills its references once at start, looking objects up by name. Player1 picks the torso names
 * ending in "d", and GameManager::instance serves when the lookup gives no manager.
 */
#include "fighter/skinad.h"

#include "platform/core/world.h"
#include "state/game_manager.h"

namespace game {

void skinad::Start() {
    Manager = world().Find("GameManager");
    if (Manager) gManag = Manager->GetComponent<GameManager>();
    if (!gManag) gManag = GameManager::instance;
    SkinChoose = gManag;
    layer = gameObject()->layer();
    if (Player1 && AiPart) tint = eng::Color(0, 0, 0, 1);
    Corps1 = world().Find(Player1 ? "Corps d" : "Corps");
    Corps2 = world().Find(Player1 ? "Corps 2 d" : "Corps 2");
}

}  // namespace game
