// The component every tile object of a map carries: the tile's own record, the operations that
// keep the map's list of records in step with the scene, and the play behaviour of its kind,
// switched on for a test run or a match and off again when the editor takes over.
#pragma once

#include <memory>

#include "editor/maps/save_data.h"
#include "platform/core/object.h"

namespace eng {
class Rigidbody2D;
class HingeJoint2D;
class SpriteRenderer;
class BoxCollider2D;
}  // namespace eng

namespace game {

class MovibleObject;
class blinkBlock;
class small;

class Tile : public eng::Behaviour<Tile> {
  public:
    Tile() : tileData(std::make_shared<TileData>()) {}
    // A cloned tile owns a copy of the record, as an instance made from a template does.
    Tile(const Tile& other);
    Tile& operator=(const Tile&) = delete;

    std::shared_ptr<TileData> tileData;
    // Set in the template for the kinds that use them.
    eng::Ref<eng::Rigidbody2D> rb;
    eng::Ref<eng::HingeJoint2D> hj;    // kind 10
    eng::Ref<eng::SpriteRenderer> sp;  // on a child object for kinds 8 and 9
    eng::Ref<eng::BoxCollider2D> bc;
    eng::Ref<blinkBlock> bb;     // kind 4
    eng::Ref<MovibleObject> mo;  // kinds 8 and 9
    eng::Ref<small> sm;          // kind 5

    // Switches on the kind's play behaviour.
    void Test();
    // Switches it off and puts the tile back where and as its record says.
    void RemoveTest();

    // Refreshes the record from the transform: world position x and y, world rotation in
    // [0, 360), local scale x and y.
    void OnSave();
    // Appends the record to SaveData::current's list (creating current when absent).
    void addToList();
    // Removes the record from SaveData::current's list (creating current when absent).
    void removeToList();

    bool CallMethod(std::string_view method) override;
};

}  // namespace game
