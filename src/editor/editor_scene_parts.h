// The pieces the editor scene is built from, shared by editor_scene.cpp (the world: view, grid,
// figure, selection objects, controller) and editor_interface.cpp (the canvas).
#pragma once

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

class EditorManag;

struct EditorBuild {
    eng::World& world;
    EditorManag* editor;
    eng::GameObject* canvas;  // the editing interface
};

// The interface: the map bar, the tools, the palette, the zoom buttons, the play and stop
// buttons, the first-run hint, the delete confirmation, the cursor and the test-run sticks.
void BuildEditorInterface(EditorBuild& b);
// The cover that opens the scene.
void BuildEditorTransition(EditorBuild& b);

}  // namespace game
