/*
 * Moves the layer by differences between two stored camera positions, so it never needs the
 * camera's absolute place. The sky tint is separate: a delayed call by name, resolved in
 * CallMethod, applies it once.
 */
#include "arena/backdrop/parralax.h"

#include "platform/core/world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void Parralax::Start() {
    Camera = world().Find(backdrop_names::kCamera);
    // The layer starts where it was put: the motion counts from the camera's place now.
    if (Camera) PastCamPos = ActualCamPos = Camera->transform().position();
    if (!Background)
        if (eng::GameObject* sky = world().Find(backdrop_names::kSky))
            Background = sky->GetComponent<eng::LineRenderer>();
    Invoke("Colorisation", kColourDelay);
}

void Parralax::FixedUpdate() {
    if (!Camera) return;
    PastCamPos = ActualCamPos;
    ActualCamPos = Camera->transform().position();
    // With a 0.02 step and a Speed of 44, a camera move of 1 shifts the layer by 0.88. The
    // camera's z is dropped, so the layer keeps its depth.
    const eng::Vec2 move = (ActualCamPos - PastCamPos) * (Speed * eng::Time::fixedDeltaTime());
    transform().SetPosition(transform().position() + eng::Vec3(move));
}

void Parralax::Colorisation() {
    if (!AdaptColor || !Background) return;
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->color = Background->startColor;
}

bool Parralax::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"Colorisation", &Parralax::Colorisation}});
}

}  // namespace game
