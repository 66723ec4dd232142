// The editor's view during a test run: it glides towards the test figure and, from the size it
// had when it first ran, shrinks to a close view of about 20 and holds it there. The size it
// imposes is never reset, so later runs come back to that close view whatever zoom the editor
// set meanwhile. Enabled only while a test run is under way.
#pragma once

#include "platform/core/object.h"

namespace eng {
class Camera;
}

namespace game {

class camMapEdi : public eng::Behaviour<camMapEdi> {
  public:
    eng::Ref<eng::GameObject> player;  // what the view follows
    eng::Ref<eng::Camera> cam;         // the view whose size it sets
    float xpos = 0, ypos = 0;          // the last offset from the view to player
    float tailleCamera = 0;            // the size imposed; taken from the camera at start
    float speed = 3;                   // following rate per second

    // The close view a run shrinks to.
    static constexpr float kCloseSize = 20;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
