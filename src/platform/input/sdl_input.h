// Turns SDL events into Input state. Used by the window loop, and by tests that inject
// synthetic SDL events; game code never includes this header (it includes SDL).
#pragma once

#include <SDL.h>

namespace eng {

class SdlInput {
  public:
    // The size of the drawing target in pixels and the ratio of pixels to window points
    // (above 1 on high-density screens); mouse positions come in points, touches in 0..1.
    static void SetScreen(int pixelWidth, int pixelHeight, float pixelsPerPoint);
    // Applies one event; true when it was an input event.
    static bool Feed(const SDL_Event& event);
    // Closes the gamepads opened on connection events.
    static void CloseGamepads();
};

}  // namespace eng
