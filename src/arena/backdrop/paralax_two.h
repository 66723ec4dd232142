// A backdrop layer that follows the match camera sideways only, every frame: it moves by the
// camera's horizontal change x Speed x the frame time and never up or down, so it keeps
// standing on the arena's horizon whatever the camera does vertically.
#pragma once

#include "platform/core/object.h"

namespace eng {
class LineRenderer;
}

namespace game {

class ParalaxTwo : public eng::Behaviour<ParalaxTwo> {
  public:
    eng::Ref<eng::GameObject> Camera;
    // Kept for templates; the layer does not read it.
    eng::Ref<eng::LineRenderer> Background;
    eng::Vec2 ActualCamPos{}, PastCamPos{};
    float Speed = 0;
    // Kept for templates; the layer does not read it.
    bool AdaptColor = false;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
