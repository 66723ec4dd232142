// A tree layer of the backdrop: it follows the match camera by a share of its motion after
// every frame's updates (no time factor: a Speed of 1 keeps it still on screen), grows and
// shrinks a little with the camera's zoom so that it seems farther than the arena, and, with
// AdaptColor, tints every sprite under it from the sky's two colours:
// (sky horizon colour + sky top colour) / ratioColor, so a ratio above 2 gives a silhouette a
// little darker than the sky behind it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/object.h"

namespace eng {
class Camera;
class LineRenderer;
class SpriteRenderer;
}  // namespace eng

namespace game {

class ParralaxTree : public eng::Behaviour<ParralaxTree> {
  public:
    eng::Ref<eng::GameObject> Camera;
    eng::Ref<eng::Camera> cam;
    // Kept for templates; the layer reads the sky by name.
    eng::Ref<eng::LineRenderer> Background;
    eng::Vec2 ActualCamPos{}, PastCamPos{};
    float Speed = 0;
    bool AdaptColor = false;
    // Kept for templates; not read.
    float ratioSize = 0;
    // The camera's size at the start: the zoom at which the layer has its authored scale.
    float referenceSize = 2;
    // How much of the zoom's change the layer's scale takes.
    float sizeParallax = 0.2f;
    eng::Vec2 newSized{1, 1};
    // Kept for templates; not read.
    float pastCamSize = 0, actualCamSize = 0;
    eng::Color colorBas, colorHaut;
    float ratioColor = 2;
    std::vector<eng::Ref<eng::SpriteRenderer>> childObject;

    // The layer's scale for a camera size: 1 + sizeParallax x (size / referenceSize - 1).
    float ScaleFor(float orthographicSize) const;
    // (colorBas + colorHaut) / ratioColor, alpha included.
    eng::Color TreeColor() const;

  protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    // Lists the sprites under the layer (again only when the scene changed since).
    void Gather();
    void Colour();
    // The sky was found at the start: without it the sprites keep their own colours.
    bool hasSky_ = false;
    bool gathered_ = false;
    std::uint64_t gatheredAt_ = 0;  // the world's scene version then
};

}  // namespace game
