// A backdrop layer that follows the match camera by a share of its motion, stepped with the
// physics: every tick it moves by the camera's last change x Speed x the step length, so a
// Speed of 1 / step length keeps the layer still on screen (infinitely far) and 0 leaves it
// with the arena. With AdaptColor its own sprite takes the sky's top colour shortly after the
// start, once the arena has set the sky.
#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace eng {
class LineRenderer;
}

namespace game {

// The scene objects backdrops look for.
namespace backdrop_names {
inline constexpr std::string_view kCamera = "Main Camera";
inline constexpr std::string_view kSky = "Background (1)";
}  // namespace backdrop_names

class Parralax : public eng::Behaviour<Parralax> {
  public:
    // The sky colours are final a little after the arena's start.
    static constexpr float kColourDelay = 0.04f;

    eng::Ref<eng::GameObject> Camera;
    // The sky's line renderer; found by name at start when not set.
    eng::Ref<eng::LineRenderer> Background;
    eng::Vec2 ActualCamPos{}, PastCamPos{};
    float Speed = 0;
    bool AdaptColor = false;

    // Gives the layer's own sprite the sky's top colour (when AdaptColor).
    void Colorisation();

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
