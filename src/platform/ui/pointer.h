// Pointer events of the interface: a finger or the mouse going down on an interface object,
// dragging, going up, and a click (up over the object it went down on, without a drag).
// A component receives them by also deriving from PointerHandler; the UiSystem finds the
// topmost raycast target under the pointer and gives the events to the first handler on it
// or its parents. Events come during the UiSystem's LateFrame, before drawing.
#pragma once

#include "platform/core/math.h"

namespace eng {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, bottom-left origin
    Vec2 delta;          // since the last event of this pointer
    Vec2 pressPosition;  // where it went down
    bool dragging = false;
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    // Handlers that take drags (sliders, scroll views, sticks) receive a drag that starts on a
    // child which does not; that child then gets no click.
    virtual bool WantsDrag() const { return false; }
};

}  // namespace eng
