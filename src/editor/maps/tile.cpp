/*
 * Switches a tile between its resting state in the editor and the play behaviour of its kind, and
 * ties its record to the map's list. Test and RemoveTest work as a pair, both choosing by the
 * record's id. RemoveTest also resets the transform from the record, so OnSave must have stored
 * the wanted placement before a run starts. The list holds the same record object, so what OnSave
 * writes shows there at once.
 */
#include "editor/maps/tile.h"

#include <algorithm>

#include "arena/objects/blink_block.h"
#include "arena/objects/small.h"
#include "editor/maps/movible_object.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game {

TileData::TileData(const Tile& tile) {
    if (!tile.tileData) return;
    id = tile.tileData->id;
    rotation = tile.tileData->rotation;
    scale = tile.tileData->scale;
    position = tile.tileData->position;
}

// The clone's record is in no list until addToList is called on it. A null record stays null,
// which Test, RemoveTest and OnSave allow for.
Tile::Tile(const Tile& other)
    : eng::Behaviour<Tile>(other),
      tileData(other.tileData ? std::make_shared<TileData>(*other.tileData) : nullptr),
      rb(other.rb),
      hj(other.hj),
      sp(other.sp),
      bc(other.bc),
      bb(other.bb),
      mo(other.mo),
      sm(other.sm) {}

void Tile::Test() {
    // A tile without a record gets -1, which matches no case, so nothing is switched on.
    switch (tileData ? tileData->id : -1) {
        case 1:
            if (rb) {
                rb->SetBodyType(eng::BodyType::Dynamic);
                const eng::Vec3 s = transform().localScale();
                // Mass grows with the squared scale, held between 0.5 and 200. With z at 0, a 2.5
                // by 2.5 block gets 12.5 / 10 = 1.25, and a 1 by 1 block gets 0.2, raised to 0.5.
                rb->SetMass(std::clamp((s.x * s.x + s.y * s.y + s.z * s.z) / 10.0f, 0.5f, 200.0f));
            }
            break;
        case 2:
            gameObject()->SetTag("rebond");
            break;
        case 3:
            // The constraints stay as they are: frozen after the first return to editing.
            if (rb) rb->SetBodyType(eng::BodyType::Dynamic);
            break;
        case 4:
            if (sp) sp->color.a = 1;
            if (bc) bc->SetEnabled(true);
            if (bb) bb->SetEnabled(true);
            break;
        case 5:
            if (sp) sp->SetEnabled(true);
            if (bc) bc->SetEnabled(true);
            if (sm) {
                sm->touch = false;
                sm->SetEnabled(true);
            }
            break;
        case 8:
        case 9:
            if (mo) mo->SetEnabled(true);
            // Without a parent the sprite no longer follows the tile's transform during the run;
            // RemoveTest attaches it again.
            if (sp) sp->transform().SetParent(nullptr, true);
            break;
        case 10:
            if (rb) rb->SetBodyType(eng::BodyType::Dynamic);
            if (hj) hj->SetEnabled(true);
            break;
        default:
            break;
    }
}

void Tile::RemoveTest() {
    if (!tileData) return;
    const TileData& r = *tileData;
    switch (r.id) {
        case 1:
            if (rb) rb->SetBodyType(eng::BodyType::Static);
            break;
        case 2:
            gameObject()->SetTag("sol");
            break;
        case 3:
            if (rb) {
                rb->SetConstraints(eng::FreezeAll);
                rb->SetBodyType(eng::BodyType::Static);
            }
            break;
        case 4:
            if (sp) sp->color.a = 1;
            if (bc) bc->SetEnabled(true);
            if (bb) {
                // Cleared so that the count of one run does not carry over into the next.
                bb->count = 0;
                bb->SetEnabled(false);
            }
            break;
        case 5:
            if (sp) sp->SetEnabled(true);
            if (bc) bc->SetEnabled(true);
            if (sm) {
                sm->SetEnabled(false);
                sm->touch = false;
            }
            break;
        default:
            break;
    }
    eng::Transform& t = transform();
    // The record has only x and y, so depth is set to 1 and the z scale to 0, whatever depth
    // PlaceTile was given.
    t.SetPosition({r.position[0], r.position[1], 1});
    t.SetRotation(r.rotation);
    t.SetLocalScale({r.scale[0], r.scale[1], 0});
    // Kinds 8 to 10 are finished only now, so the sprite rejoins a tile that is already back at
    // its stored place.
    switch (r.id) {
        case 8:
        case 9:
            if (mo) mo->SetEnabled(false);
            if (sp) sp->transform().SetParent(&t, true);
            if (mo) {
                mo->state = 1;
                mo->time1Actual = 160;
                mo->time2Actual = 0;
            }
            break;
        case 10:
            if (rb) rb->SetBodyType(eng::BodyType::Static);
            if (hj) hj->SetEnabled(false);
            break;
        default:
            break;
    }
}

void Tile::OnSave() {
    // A record made here is not yet in the map's list; addToList has to put it there.
    if (!tileData) tileData = std::make_shared<TileData>();
    const eng::Transform& t = transform();
    const eng::Vec3 p = t.position();
    const eng::Vec3 s = t.localScale();
    tileData->position[0] = p.x;
    tileData->position[1] = p.y;
    tileData->rotation = t.rotation();
    tileData->scale[0] = s.x;
    tileData->scale[1] = s.y;
}

void Tile::addToList() {
    if (!tileData) tileData = std::make_shared<TileData>();
    // Nothing checks for duplicates: a second call lists the same record twice, and removeToList
    // then takes out one entry per call.
    SaveData::Current().tiles.Add(tileData);
}

void Tile::removeToList() {
    SaveData::Current().tiles.Remove(tileData);
}

bool Tile::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"Test", &Tile::Test},
                          {"RemoveTest", &Tile::RemoveTest},
                          {"OnSave", &Tile::OnSave},
                          {"addToList", &Tile::addToList},
                          {"removeToList", &Tile::removeToList}});
}

}  // namespace game
