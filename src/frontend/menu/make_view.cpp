#include "frontend/menu/make_view.h"

namespace game {

void makeview::Start() {
    taille = normaltaille = transform().localScale().x;
    Maxtaille = taille * 1.1f;
    Mintaille = taille / 1.1f;
}

void makeview::FixedUpdate() {
    // The scale set now is the one computed in the previous step.
    transform().SetLocalScale({taille, newButtonGrwo ? taille * 0.5f + 0.1f : taille, taille});
    const float step = normaltaille / 150;
    if (grow) {
        taille += step;
        if (taille > Maxtaille) grow = false;
    } else {
        taille -= step;
        if (taille < Mintaille) grow = true;
    }
}

}  // namespace game
