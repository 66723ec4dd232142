#include "arena/backdrop/parralax_tree.h"

#include "arena/backdrop/parralax.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace game {

float ParralaxTree::ScaleFor(float orthographicSize) const {
    // A camera of size 0 at the start gives no reference: the layer keeps its scale.
    if (referenceSize <= 0) return 1;
    return 1 + sizeParallax * (orthographicSize / referenceSize - 1);
}

eng::Color ParralaxTree::TreeColor() const {
    // A ratio of 0 or below would blow the colour up: the layer then takes the sky's mean.
    const float k = ratioColor > 0 ? 1 / ratioColor : 0.5f;
    return {(colorBas.r + colorHaut.r) * k, (colorBas.g + colorHaut.g) * k, (colorBas.b + colorHaut.b) * k,
            (colorBas.a + colorHaut.a) * k};
}

void ParralaxTree::Start() {
    Camera = world().Find(backdrop_names::kCamera);
    cam = Camera ? Camera->GetComponent<eng::Camera>() : nullptr;
    if (cam) referenceSize = cam->orthographicSize;
    // The layer starts where it was put: the motion counts from the camera's place now.
    if (Camera) PastCamPos = ActualCamPos = Camera->transform().position();
    if (AdaptColor) Gather();
    const eng::GameObject* skyObject = world().Find(backdrop_names::kSky);
    const eng::LineRenderer* sky = skyObject ? skyObject->GetComponent<eng::LineRenderer>() : nullptr;
    hasSky_ = sky != nullptr;
    if (sky) {
        colorBas = sky->endColor;
        colorHaut = sky->startColor;
    }
    Colour();
}

void ParralaxTree::Update() {
    Colour();
}

void ParralaxTree::LateUpdate() {
    if (Camera) {
        PastCamPos = ActualCamPos;
        ActualCamPos = Camera->transform().position();
        const eng::Vec2 move = (ActualCamPos - PastCamPos) * Speed;
        transform().SetPosition(transform().position() + eng::Vec3(move));
    }
    if (cam) {
        const float s = ScaleFor(cam->orthographicSize);
        newSized = {s, s};
        transform().SetLocalScale({s, s, 0});
    }
    if (AdaptColor) {
        Gather();
        Colour();
    }
}

void ParralaxTree::Gather() {
    if (gathered_ && gatheredAt_ == world().sceneVersion()) return;
    gathered_ = true;
    gatheredAt_ = world().sceneVersion();
    childObject.clear();
    for (eng::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true))
        childObject.emplace_back(sr);
}

void ParralaxTree::Colour() {
    if (!hasSky_) return;
    const eng::Color c = TreeColor();
    for (auto& sr : childObject)
        if (sr) sr->color = c;
}

}  // namespace game
