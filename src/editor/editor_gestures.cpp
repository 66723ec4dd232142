// EditorManag: what the touches do. Every touch is first tested for a tap on a tile (which
// toggles its selection) or on the interface (which locks the tools for a moment); then touch 0
// drives the current tool by its phase.
#include <cmath>
#include <string>

#include "editor/editor_geometry.h"
#include "editor/editor_manag.h"
#include "editor/maps/tile.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace game {

namespace {
namespace geo = editor_geometry;

// A tap that toggles a tile: the view may have scrolled by less than this (squared units) since
// the touch began.
constexpr float kTapViewSlack = 10;
// A pan re-anchors when the grabbed point is this far (squared units) from the finger's.
constexpr float kPanJump = 100;
// A move of the selection larger than this (squared units) in one frame is a jump, not a drag.
constexpr float kMoveJump = 30;
// A placed block smaller than this (squared scale) was a tap: it is removed.
constexpr float kTapTile = 0.3f;
// A drawn block thinner than this gets its far corner pushed out by a grid step.
constexpr float kThin = 0.1f;
// Added to the unsnapped cursor, so it need only carry the point past the rounding: a block begun
// at 0 with the cursor at 0.6 ends at 2.6, which snaps to 2.5.
constexpr float kThinPush = 2;
}  // namespace

// ---- Taps ----

eng::GameObject* EditorManag::TileAt(eng::Vec2 at, bool* anything) const {
    // Where several tiles overlap at the point, the last one in the hit list is returned.
    eng::GameObject* found = nullptr;
    const auto hits = eng::Physics2D::OverlapPointAll(at);
    // Taken from the raw hits, before the search for tiles, so a collider that belongs to no tile
    // still counts as something.
    if (anything) *anything = !hits.empty();
    // A tile is what carries Tile: its collider may sit on the tile itself or on a child (a
    // moving platform's slab), whatever its layer and tag.
    for (eng::Collider2D* c : hits)
        if (Tile* t = c->gameObject()->GetComponentInParent<Tile>()) found = t->gameObject();
    return found;
}

// Records the tile under a new touch in tileSelect and the view's position in posSelect. TapEnded
// compares both at the release to tell a tap from a drag or a scroll.
void EditorManag::TapBegan(const eng::Touch& t) {
    bool ui = false;
    eng::GameObject* candidate = nullptr;
    // The interface is asked first, so a tile lying behind a button is not picked through it.
    if (eng::UiSystem::Of(world()).Raycast(t.position)) {
        eng::Log::Info("UI");
        ui = true;
    } else if (OPTION != kPlace && OPTION != kTesting) {
        candidate = TileAt(WorldPoint(t.position));
        if (candidate) {
            posSelect = ViewPosition();
            eng::Log::Info("(" + std::to_string(posSelect.x) + ", " + std::to_string(posSelect.y) + ")");
        }
    }
    if (ui) {
        sele = true;
        Invoke("deselect", kLockSeconds);
    } else if (candidate) {
        tileSelect = candidate;
        touchtileBegin = true;
    }
}

void EditorManag::TapEnded(const eng::Touch& t) {
    bool anything = false;
    eng::GameObject* hit = TileAt(WorldPoint(t.position), &anything);
    if (!anything) {
        eng::Log::Info("select nothing");
        return;
    }
    const float moved = (ViewPosition() - posSelect).SqrLength();
    eng::Log::Info(std::to_string(moved));
    // The slack is on the squared distance: a view that scrolled by (3, 0) gives 9 and still
    // counts as a tap, one that scrolled by (3, 2) gives 13 and does not. The box tool is left out
    // because EndBox does its own selecting.
    if (!hit || OPTION == kBox || moved >= kTapViewSlack) return;
    if (hit == tileSelect.get()) {
        Play(button_select);
        // FinishPlacement reads this flag too, and destroys the tile being placed while it is set.
        touchtileEnd = true;
        eng::Log::Info("select tile");
        ToggleSelected(hit);
        eng::Log::Info("selected object = " + std::to_string(selectTiles.size()));
    } else {
        eng::Log::Info("select another tile");
    }
}

// ---- The cursor ----

eng::Vec2 EditorManag::CursorCanvas() const {
    return cursor ? cursor->anchoredPosition() : eng::Vec2{};
}

void EditorManag::SetCursorCanvas(eng::Vec2 c) {
    if (cursor) cursor->SetAnchoredPosition(c);
}

// Goes from canvas to screen to world, so the tools follow the cursor object and not the touch
// itself. The result changes when the view moves, even if the cursor stays put.
eng::Vec2 EditorManag::CursorWorld() const {
    // Without a rect the screen's width stands in, which makes the ratio 1. Gesture and
    // CanvasOfWorld use the same fallback, and the three must agree for positions to convert back
    // and forth.
    const float width = rect ? rect->size().x : static_cast<float>(eng::Screen::width());
    return WorldPoint(
        geo::ScreenOfCursor(CursorCanvas(), eng::Screen::width(), eng::Screen::height(), width));
}

eng::Vec2 EditorManag::CanvasOfWorld(eng::Vec2 w) const {
    if (!camSettings) return w;
    const eng::Vec3 s = camSettings->WorldToScreenPoint({w.x, w.y, 0});
    const float width = rect ? rect->size().x : static_cast<float>(eng::Screen::width());
    return geo::CursorOnCanvas({s.x, s.y}, eng::Screen::width(), eng::Screen::height(), width);
}

// ---- Tool gestures of touch 0 ----

void EditorManag::Gesture(const eng::Touch& t) {
    using P = eng::TouchPhase;
    startPos = t.position;
    if (t.phase == P::Began || t.phase == P::Moved) {
        const float width = rect ? rect->size().x : static_cast<float>(eng::Screen::width());
        const eng::Vec2 c =
            geo::CursorOnCanvas(t.position, eng::Screen::width(), eng::Screen::height(), width);
        (t.phase == P::Began ? touc : touc2) = c;
        // The cursor has to move before the phase handlers run, since they read their position
        // through CursorCanvas and CursorWorld. In the other phases it stays where the last Began
        // or Moved put it.
        SetCursorCanvas(c);
    }
    switch (t.phase) {
        case P::Began:
            GestureBegan(t);
            break;
        case P::Moved:
            GestureMoved(t);
            break;
        case P::Stationary:
            GestureStationary(t);
            break;
        case P::Ended:
            GestureEnded(t);
            break;
        case P::Canceled:
            GestureCanceled(t);
            break;
    }
}

// Makes the previous and current positions equal, so that the first movement after it is measured
// from here: no turn and no shift is left over from an earlier gesture. camPoint keeps the world
// point under the finger for panning.
void EditorManag::AnchorHand(const eng::Touch& t) {
    touc2 = pastPos = CursorCanvas();
    pres = past = CursorWorld();
    pointMedian = {};
    camPoint = WorldPoint(t.position);
    PruneSelection();
    if (!selectTiles.empty()) RecomputeMedian();
}

void EditorManag::GestureBegan(const eng::Touch& t) {
    switch (OPTION) {
        case kHand:
        case kRotate:
            AnchorHand(t);
            break;
        case kBox:
            ShowZoneAtCursor();
            break;
        case kPlace: {
            // A Type outside the tile list makes nothing and leaves CreateTile as it was.
            if (Type < 0 || Type >= static_cast<int>(tiles.size())) break;
            eng::GameObject* made = world().Instantiate(tiles[static_cast<std::size_t>(Type)]);
            if (!made) break;
            tile = made;
            const bool block = Type < kFirstObject;
            // A block is stretched between two corners, so it starts at zero size from a snapped
            // corner; an object keeps its own size and starts at the bare cursor, snapping once
            // DragPlacement runs. A block released before any DragPlacement still has scale 0 and
            // is removed by FinishPlacement.
            if (block) made->transform().SetLocalScale({0, 0, 0});
            tileBegin = block ? geo::Snap(CursorWorld()) : CursorWorld();
            made->transform().SetPosition({tileBegin.x, tileBegin.y, 0});
            CreateTile = true;
            Play(button_place1);
            break;
        }
        default:
            break;
    }
}

void EditorManag::GestureMoved(const eng::Touch& t) {
    switch (OPTION) {
        case kHand:
            PruneSelection();
            if (selectTiles.empty()) {
                const eng::Vec2 w = WorldPoint(t.position);
                if ((camPoint - w).SqrLength() > kPanJump) {
                    // After this camPoint equals w, so the move below is zero and the view stays
                    // still for this event instead of leaping more than 10 units.
                    AnchorHand(t);
                    camPoint = w;
                    eng::Log::Info("fix cam telep DIFF = " + std::to_string((camPoint - w).SqrLength()));
                }
                // w is read with the view as it now stands. If the grabbed point was at x = 4 and
                // the finger now lies over x = 1, the view is moved by +3 to bring 4 back under
                // the finger.
                MoveView(camPoint - w);
            } else {
                pres = CursorWorld();
                const eng::Vec2 by = pres - past;
                // A step of (5, 2) gives 29 and is applied, one of (5, 3) gives 34 and is skipped.
                // past is still brought up to the cursor below, so a skipped jump is dropped and
                // not made up for at the next event.
                if (by.SqrLength() < kMoveJump)
                    for (auto& s : selectTiles) {
                        const eng::Vec3 p = s->transform().position();
                        s->transform().SetPosition({p.x + by.x, p.y + by.y, p.z});
                    }
                pastPos = CursorCanvas();
                past = CursorWorld();
            }
            break;
        case kRotate:
            PruneSelection();
            if (!selectTiles.empty()) {
                RecomputeMedian();
                const float dt = eng::Time::deltaTime();
                for (auto& s : selectTiles) {
                    const eng::Vec2 m = CanvasOfWorld(pointMedian);
                    const eng::Vec2 a = touc2 - m;
                    // Scaling by dt * 50 changes the length of b but not its direction, so the
                    // angle does not depend on the frame time, except that a dt of 0 makes b zero
                    // and the turn 0.
                    const eng::Vec2 b = (pastPos - m) * (dt * 50);
                    // SignedAngle runs from the current cursor to the previous one, hence the
                    // minus: going from (1, 0) to (0, 1) about the median gives -90, and so a turn
                    // of +90, counter-clockwise.
                    const float turn = -geo::SignedAngle(a, b);
                    eng::Transform& tr = s->transform();
                    const eng::Vec3 p = tr.position();
                    const eng::Vec2 off = eng::Vec2{p.x, p.y} - pointMedian;
                    // The offset from the median and the tile's own rotation take the same turn,
                    // so the selection rotates as one rigid group.
                    const eng::Vec2 to = pointMedian + off.Rotated(turn);
                    tr.SetPosition({to.x, to.y, p.z});
                    tr.SetRotation(tr.rotation() + turn);
                    PlaceMedian();
                }
            }
            // Updated after the loop, because each tile must turn by the same old-to-new angle. It
            // also runs with nothing selected, which keeps the previous position current.
            pastPos = CursorCanvas();
            break;
        case kBox:
            ResizeZone();
            // While the finger moves, the box scrolls sideways beyond 30 and 70 percent, but
            // GestureStationary uses 20 and 80: at 75 percent the view scrolls during movement and
            // rests with the finger.
            EdgeScroll(t, 30, 70, 20, 80);
            break;
        case kPlace:
            DragPlacement();
            EdgeScroll(t, 20, 80, 20, 80);
            break;
        default:
            break;
    }
}

// A resting finger still needs work: near an edge the view goes on scrolling, which shifts the
// world point under the cursor. The corner is read before the scroll, so it takes in each scroll
// at the next event.
void EditorManag::GestureStationary(const eng::Touch& t) {
    if (OPTION == kBox) {
        ResizeZone();
        EdgeScroll(t, 20, 80, 20, 80);
    } else if (OPTION == kPlace) {
        DragPlacement();
        EdgeScroll(t, 20, 80, 20, 80);
    }
}

void EditorManag::GestureEnded(const eng::Touch&) {
    if (OPTION == kRotate) {
        for (auto& s : selectTiles)
            if (s) eng::Log::Info(std::to_string(s->transform().rotation()));
        eng::Log::Info("rot end");
    } else if (OPTION == kBox) {
        EndBox();
    } else if (OPTION == kPlace) {
        FinishPlacement(true);
        Play(button_place2);
    }
    CreateTile = false;
}

void EditorManag::GestureCanceled(const eng::Touch&) {
    if (OPTION == kPlace) FinishPlacement(false);
    CreateTile = false;
    eng::Log::Info("touch canceled");
}

// ---- The selection box ----

void EditorManag::ShowZoneAtCursor() {
    // tileBegin and tileEnd are shared with the place tool, where they are a block's corners. Here
    // they are not snapped.
    tileBegin = CursorWorld();
    if (!SelectZone) return;
    SelectZone->SetActive(true);
    SelectZone->transform().SetLocalScale({0, 0, 0});
    SelectZone->transform().SetPosition({tileBegin.x, tileBegin.y, 0});
    // Clears the last box's outline, which would otherwise show until ResizeZone sets new corners.
    if (auto* rim = SelectZone->GetComponent<eng::LineRenderer>()) rim->SetPositions({});
}

void EditorManag::ResizeZone() {
    tileEnd = CursorWorld();
    if (!SelectZone) return;
    // With the box hidden, the drag starts afresh: tileBegin becomes the cursor's position, the
    // same as tileEnd, and the size is zero.
    if (!SelectZone->activeSelf()) ShowZoneAtCursor();
    // Dragging left or down gives a negative size: from (5, 5) to (1, 2) it is (-4, -3) about the
    // middle (3, 3.5). EndBox takes absolute values for this reason.
    const eng::Vec2 size = tileEnd - tileBegin, mid = (tileBegin + tileEnd) * 0.5f;
    SelectZone->transform().SetLocalScale({size.x, size.y, 0});
    SelectZone->transform().SetPosition({mid.x, mid.y, 0});
    // Its rim, drawn in world space so that it keeps its width however the box stretches.
    if (auto* rim = SelectZone->GetComponent<eng::LineRenderer>())
        rim->SetPositions({{tileBegin.x, tileBegin.y, 0},
                           {tileEnd.x, tileBegin.y, 0},
                           {tileEnd.x, tileEnd.y, 0},
                           {tileBegin.x, tileEnd.y, 0}});
}

void EditorManag::EndBox() {
    if (!SelectZone) return;
    const eng::Vec3 at = SelectZone->transform().position();
    const eng::Vec3 scale = SelectZone->transform().localScale();
    eng::Vec2 size{std::fabs(scale.x), std::fabs(scale.y)};
    if (sec) size = sec->bounds().size();
    // Every tile is what carries Tile, whatever its layer: the grating lies on its own layer
    // and a platform's collider on its slab.
    std::vector<eng::GameObject*> found;
    for (eng::Collider2D* c : eng::Physics2D::OverlapBoxAll({at.x, at.y}, size, 0)) {
        Tile* tl = c->gameObject()->GetComponentInParent<Tile>();
        // A tile may be hit through several colliders. It must be listed once, since toggling it
        // twice would leave its selection unchanged.
        if (tl && std::find(found.begin(), found.end(), tl->gameObject()) == found.end())
            found.push_back(tl->gameObject());
    }
    for (eng::GameObject* o : found) {
        eng::Log::Info(o->name());
        // Tiles already selected are toggled as well, so a box drawn over a mixed group swaps
        // which of them are selected. Only a newly selected tile sets touchtileEnd.
        if (std::find(selectTiles.begin(), selectTiles.end(), o) != selectTiles.end()) {
            ToggleSelected(o);
        } else {
            touchtileEnd = true;
            eng::Log::Info("select tile");
            ToggleSelected(o);
        }
        eng::Log::Info("selected object = " + std::to_string(selectTiles.size()));
    }
    if (!found.empty()) {
        Play(button_select);
    } else {
        Play(button_null);
        eng::Log::Info("no selec");
        DeselectAll();
    }
    SelectZone->SetActive(false);
}

// ---- The place tool ----

void EditorManag::DragPlacement() {
    eng::GameObject* made = tile.get();
    // GestureBegan sets CreateTile once it has made a tile, and the end or cancel of the touch
    // clears it, so a tile left from an earlier gesture is not stretched.
    if (!CreateTile || !made) return;
    if (Type >= kFirstObject) {
        tileEnd = geo::Snap(CursorWorld());
        made->transform().SetPosition({tileEnd.x, tileEnd.y, 0});
        return;
    }
    auto span = [&] {
        const eng::Vec2 size = tileEnd - tileBegin, mid = (tileBegin + tileEnd) * 0.5f;
        made->transform().SetLocalScale({size.x, size.y, 0});
        made->transform().SetPosition({mid.x, mid.y, 0});
        return size;
    };
    const eng::Vec2 cursorAt = CursorWorld();
    tileEnd = geo::Snap(cursorAt);
    const eng::Vec2 size = span();
    if (std::fabs(size.x) < kThin || std::fabs(size.y) < kThin) {
        // Both corners move outwards, so that a block is never thinner than one grid step.
        const eng::Vec2 d = cursorAt - tileBegin;
        // Tested on the snapped size but pushed from the raw cursor: begun at (0, 0) with the
        // cursor at (0.6, 0.4), the end first snaps to (0, 0), then (2.6, 2.4) snaps to (2.5,
        // 2.5). tileBegin keeps its place, and both axes are pushed even if one alone is thin.
        tileEnd = geo::Snap(cursorAt +
                            eng::Vec2{d.x > 0 ? kThinPush : -kThinPush, d.y > 0 ? kThinPush : -kThinPush});
        span();
    }
}

// draw decides only whether the tile gets a random depth between -1 and 1; the removal of small
// tiles and the minimum size apply to a cancelled touch too.
void EditorManag::FinishPlacement(bool draw) {
    eng::GameObject* made = tile.get();
    if (!made || made->isDestroyed()) return;
    eng::Transform& tr = made->transform();
    if (draw) {
        const eng::Vec3 p = tr.position();
        tr.SetPosition({p.x, p.y, eng::Random::Range(-1.0f, 1.0f)});
    }
    const eng::Vec3 s = tr.localScale();
    // A scale of (0.5, 0.2) gives 0.29 and is removed, (0.5, 0.3) gives 0.34 and is kept. Squaring
    // makes the sign of a leftward or downward drag irrelevant.
    if (s.x * s.x + s.y * s.y + s.z * s.z < kTapTile || touchtileEnd) {
        world().Destroy(made);
        return;
    }
    if (std::fabs(s.x) < minSize) tr.SetLocalScale({minSize, s.y, 1});
    // Read again because the line above may have widened the tile: writing back the old s.x would
    // undo that.
    const eng::Vec3 s2 = tr.localScale();
    if (std::fabs(s2.y) < minSize) tr.SetLocalScale({s2.x, minSize, 1});
}

// ---- Edge scroll ----

void EditorManag::EdgeScroll(const eng::Touch& t, float lowX, float highX, float lowY, float highY) {
    // A finger at 90 percent with a high margin of 80 is 10 past it, so the view moves 10 world
    // units per second.
    MoveView(geo::EdgeScroll(t.position, eng::Screen::width(), eng::Screen::height(), {lowX, highX},
                             {lowY, highY}, eng::Time::deltaTime()));
}

}  // namespace game
