// The scene of the leftover tools, "legacy-tools": a block that logs its first landing, a plate
// that jumps aside, the sprite finder (space key), a writable texture painted with random walks,
// the text walker, the frame-rate display and the floating stick, on a plain ground.
#include <string>

#include "legacy/leftovers.h"
#include "legacy/practice_scene.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "state/layers.h"

namespace game::legacy {

namespace {

// Puts the sprite on the object itself, not on a child, so the picture shares the position of its
// collider and script.
eng::SpriteRenderer* Look(eng::GameObject* o, eng::Sprite sprite, eng::Color color, int order = 0) {
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->color = color;
    sr->sortingOrder = order;
    return sr;
}

// Makes an object without a parent, so the given point is a world position.
eng::GameObject* Thing(eng::World& w, const char* name, eng::Vec2 at) {
    auto* o = w.CreateObject(name);
    o->transform().SetPosition(eng::Vec3(at));
    return o;
}

}  // namespace

// Sets up physics, layers, gravity and camera first, then the objects. They are spaced along x so
// that each tool can be watched by itself.
void BuildToolsScene(eng::World& w) {
    // Adds the physics system only if the world has none, so building the scene in a world that
    // already has one does not add a second.
    if (!eng::PhysicsWorld::Of(w)) w.AddSystem<eng::PhysicsWorld>();
    SetupLayers();
    eng::Physics2D::SetGravity({0, -9.81f});
    auto* camObj = w.CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    // The camera stands at z -10, back from the plane where the objects lie.
    camObj->transform().SetLocalPosition({0, 3.5f, -10});
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->backgroundColor = eng::style::kSkyTop;

    // Centred at y -1 and 2 high, so its top is at y 0. It has a collider but no body, and so
    // stays put.
    auto* ground = Thing(w, "Ground", {0, -1});
    ground->SetTag("sol");
    ground->SetLayer(layers::kMap);
    ground->AddComponent<eng::BoxCollider2D>()->SetSize({40, 2});
    Look(ground, eng::Sprite::RoundedBox({40, 2}, 0.3f).WithOutline(0.12f), eng::style::kGround, -10);

    // A block dropped on the ground: "connect" once.
    auto* block = Thing(w, "ConnectedBlock", {-6, 6});
    // The body lets the block fall. Centred at y 6 and 1.2 high, it drops 5.4 before it touches
    // the ground, coming to rest at about 0.6.
    block->AddComponent<eng::Rigidbody2D>()->SetMass(1);
    block->AddComponent<eng::BoxCollider2D>()->SetSize({1.2f, 1.2f});
    Look(block, eng::Sprite::RoundedBox({1.2f, 1.2f}, 0.15f).WithOutline(0.06f),
         eng::Color::Rgb8(120, 180, 240));
    block->AddComponent<ConnectedBlock>();

    auto* plaque = Thing(w, "plate", {-2, 8});
    Look(plaque, eng::Sprite::RoundedBox({1.6f, 0.3f}, 0.1f).WithOutline(0.05f),
         eng::Color::Rgb8(200, 200, 210));
    plaque->AddComponent<plate>();

    // Has a collider but no body, so it hangs at y 1, with its lower edge at 0.5.
    auto* boxed = Thing(w, "testComponent", {2, 1});
    boxed->AddComponent<eng::BoxCollider2D>()->SetSize({1, 1});
    Look(boxed, eng::Sprite::Box({1, 1}).WithOutline(0.05f), eng::Color::Rgb8(240, 200, 90));
    boxed->AddComponent<testComponent>();

    // Two of the sprite finder's picture among other sprites.
    auto* finder = Thing(w, "searchSprite", {5, 1});
    Look(finder, eng::Sprite::Circle(0.9f).WithOutline(0.05f), eng::Color::Rgb8(240, 90, 120));
    finder->AddComponent<searchSprite>();
    // The same circle and outline as the finder's in another colour, so the two share a shape but
    // not a tint.
    Look(Thing(w, "Twin", {6.5f, 1}), eng::Sprite::Circle(0.9f).WithOutline(0.05f),
         eng::Color::Rgb8(120, 240, 90));

    auto* canvasOfPixels = Thing(w, "textureChange", {0, 4});
    auto* painter = canvasOfPixels->AddComponent<textureChange>();
    // The painter and the sprite below share this one texture, so it has to exist before Look is
    // called; what the painter writes goes to the texture the sprite uses.
    painter->texture = std::make_shared<eng::Texture2D>(32, 32);
    Look(canvasOfPixels, eng::Sprite::FromTexture(painter->texture, 10), eng::Color::White());

    auto* words = Thing(w, "TextManip", {-6, 3});
    words->AddComponent<TextManip>()->CodePower = "legacy";

    auto* fps = Thing(w, "framePers", {8, 8});
    auto* text = fps->AddComponent<eng::TextMesh>();
    text->text = "-";
    fps->AddComponent<framePers>();

    Thing(w, "BulletGame", {})->AddComponent<BulletGame>();

    // The floating stick on the left half of the screen.
    auto* canvas = eng::ui::CreateCanvas(w, "ToolsCanvas", 10);
    auto* area = eng::ui::CreatePanel(canvas, "JoystickArea", {600, 400});
    area->GetComponent<eng::RectTransform>()->SetAnchoredPosition({-300, -100});
    // Almost transparent, so the touch area is barely seen. Unlike the knobs below, it keeps its
    // raycast setting.
    if (auto* image = area->GetComponent<eng::Image>()) image->color = eng::Color{1, 1, 1, 0.05f};
    auto* stick = area->AddComponent<JoystickController>();
    stick->maxPointDistance = 80;
    stick->joystick = eng::ui::CreatePanel(area, "joystick", {120, 120});
    // The point is a child of the stick, so it moves along when the stick is placed, and its own
    // offset is measured from there.
    stick->joystickPoint = eng::ui::CreatePanel(stick->joystick, "joystickPoint", {50, 50});
    for (auto* knob : {stick->joystick, stick->joystickPoint})
        if (auto* image = knob->GetComponent<eng::Image>()) {
            image->shape = eng::ImageShape::Circle;
            // Rays pass through both knobs to the area behind them, which carries the controller;
            // otherwise a knob under the finger could take the touch.
            image->raycastTarget = false;
        }
}

// Only records the builder under the given index and the scene's name; no object is made by this
// function itself.
void RegisterToolsScene(eng::World& world, int buildIndex) {
    world.RegisterScene(buildIndex, std::string(kToolsScene), BuildToolsScene);
}

}  // namespace game::legacy
