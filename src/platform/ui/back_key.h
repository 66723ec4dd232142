// The back key: Escape on a keyboard, and the back key of an Android phone (which the input layer
// reports as Escape). It does what the back or pause button of the screen shown does, by pressing
// that button, so a key press and a tap act alike.
//
// A scene lists its screens, the topmost first: each with the object that is up while the screen
// is shown and the button that leaves it (null for a screen that must be answered, such as a
// question). A screen is shown while its object is active and not scaled away to nothing (a
// popup that has shrunk closed). The key presses the button of the first screen shown.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace eng {

class Button;

class BackKey : public Behaviour<BackKey> {
  public:
    struct Screen {
        Ref<GameObject> shown;
        Ref<Button> back;
    };
    std::vector<Screen> screens;

    void Add(GameObject* shown, Button* back);
    // What the key does now (the key's handler; tests call it too). False when no screen listed
    // is shown, or the one shown has no way back.
    bool Press();

  protected:
    void Update() override;
};

}  // namespace eng
