// The map editor's scene (build index 2): its view over a faint grid with the arena's starting
// points, the tile templates, the test figure, the interface (tools, palette, map management,
// zoom, test run) and the controller that ties them together.
#pragma once

namespace eng {
class World;
}

namespace game {

class EditorManag;

// Builds the scene into the world; returns its controller.
EditorManag* BuildEditorScene(eng::World& world);

}  // namespace game
