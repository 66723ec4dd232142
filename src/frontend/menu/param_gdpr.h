// Tweens the consent panel in and out: the panel scales up over its back image, and on hiding
// shrinks away while a cover keeps it from being tapped; the back image goes when the shrink ends.
#pragma once

#include <string_view>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace game {

class ParamGDPR : public eng::Behaviour<ParamGDPR> {
  public:
    eng::Ref<eng::GameObject> gdprMenu, gdprBackImage, gdprSecurity;
    // The panel's scale when shown (the scale its layout is drawn at).
    float shownScale = 1;

    void ShowGDPRMenu();
    void HideGDPRMenu();
    bool CallMethod(std::string_view method) override;

  private:
    static eng::Routine HideBackLater(ParamGDPR* self);
};

}  // namespace game
