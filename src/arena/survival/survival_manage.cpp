/*
 * Activates the enemy creator, directly or by method name; an unset createAI makes Create do
 * nothing.
 */
#include "arena/survival/survival_manage.h"

namespace game {

void SurvivalManage::Create() {
    if (createAI) createAI->SetActive(true);
}

bool SurvivalManage::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"Create", &SurvivalManage::Create}});
}

}  // namespace game
