/*
 * Turns one record of a map file into a tile object in the world, or refuses it. PlaceTile asks
 * TileRecordFault for a reason to refuse, looks up the template by id, makes the object, then
 * gives it the shared record and its placement. A refusal returns null, so the caller can go on
 * with the next record.
 */
#include "editor/maps/tile_loading.h"

#include <cmath>
#include <cstdio>

#include "editor/maps/tile.h"
#include "editor/maps/tile_templates.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace game {

namespace {

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// The fault of a pair of values (a size or a position) beyond limit, if any.
std::optional<std::string> PairFault(const char* what, const std::array<float, 2>& v, float limit) {
    // The negated test also catches NaN, for which every comparison is false. A size of 1200, 5
    // gives "size 1200, 5 is beyond 1000"; NaN and infinity both end in "is not a number".
    for (float x : v)
        if (!(std::fabs(x) <= limit))
            return std::string(what) + " " + Number(v[0]) + ", " + Number(v[1]) +
                   (std::isfinite(x) ? " is beyond " + Number(limit) : " is not a number");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TileRecordFault(const TileData& record) {
    const int kinds = static_cast<int>(kTileTemplates.size());
    if (record.id < 0 || record.id >= kinds)
        return "id " + std::to_string(record.id) + " is no tile kind (0 to " + std::to_string(kinds - 1) +
               ")";
    if (auto fault = PairFault("size", record.scale, tile_limits::kMaxSize)) return fault;
    if (auto fault = PairFault("position", record.position, tile_limits::kMaxPosition)) return fault;
    if (!(std::fabs(record.rotation) <= tile_limits::kMaxRotation))
        return "rotation " + Number(record.rotation) +
               (std::isfinite(record.rotation) ? " is beyond " + Number(tile_limits::kMaxRotation)
                                               : " is not a number");
    return std::nullopt;
}

Tile* PlaceTile(eng::World& world, const std::vector<std::string>& templates,
                const std::shared_ptr<TileData>& record, std::string_view mapName, int index, float depth) {
    // A null record is passed over without a log line, unlike the other refusals.
    if (!record) return nullptr;
    if (auto fault = TileRecordFault(*record)) {
        // The log counts tiles from 1, so index 0 is reported as tile 1.
        eng::Log::Warning("Map " + std::string(mapName) + ": tile " + std::to_string(index + 1) +
                          " skipped: " + *fault);
        return nullptr;
    }
    const auto id = static_cast<std::size_t>(record->id);
    // The fault check has ruled out negative ids, but it measures against kTileTemplates; the list
    // passed in may be shorter, so its own size is tested before indexing.
    const bool known = id < templates.size() && world.HasTemplate(templates[id]);
    eng::GameObject* obj = known ? world.Instantiate(templates[id]) : nullptr;
    Tile* tile = obj ? obj->GetComponent<Tile>() : nullptr;
    if (!tile) {
        // An object made from a template without a Tile would otherwise stay in the world with
        // nothing pointing to it.
        if (obj) world.Destroy(obj);
        eng::Log::Warning("No tile template for id " + std::to_string(record->id) + ": tile skipped");
        return nullptr;
    }
    // Replaces the tile's own record, so a later OnSave on this tile updates the entry of the
    // loaded map.
    tile->tileData = record;
    eng::Transform& t = obj->transform();
    t.SetPosition({record->position[0], record->position[1], depth});
    t.SetRotation(record->rotation);
    t.SetLocalScale({record->scale[0], record->scale[1], 0});
    return tile;
}

}  // namespace game
