// The quit dialog's pop-in and pop-out, and the leftover quit button that hides itself when
// its indicator is gone.
#pragma once

#include <string_view>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace game {

class quitMenuTweening : public eng::Behaviour<quitMenuTweening> {
  public:
    eng::Ref<eng::GameObject> quitMenu, quitMenuImageBack, quitMenuSecurity;

    void ShowQuitMenu();
    void HideQuitMenu();
    bool CallMethod(std::string_view method) override;

  private:
    static eng::Routine HideBackLater(quitMenuTweening* self);
};

class removeQuitButton : public eng::Behaviour<removeQuitButton> {
  public:
    eng::Ref<eng::GameObject> IndiCQuit;

  protected:
    void Update() override;
};

}  // namespace game
