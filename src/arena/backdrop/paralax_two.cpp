#include "arena/backdrop/paralax_two.h"

#include "arena/backdrop/parralax.h"
#include "platform/core/world.h"

namespace game {

void ParalaxTwo::Start() {
    Camera = world().Find(backdrop_names::kCamera);
    // The layer starts where it was put: the motion counts from the camera's place now.
    if (Camera) PastCamPos = ActualCamPos = Camera->transform().position();
}

void ParalaxTwo::Update() {
    if (!Camera) return;
    PastCamPos = ActualCamPos;
    ActualCamPos = Camera->transform().position();
    const float dx = (ActualCamPos.x - PastCamPos.x) * Speed * eng::Time::deltaTime();
    transform().SetPosition(transform().position() + eng::Vec3(dx, 0, 0));
}

}  // namespace game
