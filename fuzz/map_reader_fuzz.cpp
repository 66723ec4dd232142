// Fuzzes the map file reader and what the arena does with a map. Besides never crashing,
// leaking or overflowing, whatever the reader accepts must survive a round trip (written back and
// read again, it is the same map), and built into tiles as the arena builds a saved map, then
// played for half a second, it must never bring the physics down.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "editor/maps/map_file_reader.h"
#include "editor/maps/map_file_writer.h"
#include "editor/maps/tile.h"
#include "editor/maps/tile_loading.h"
#include "editor/maps/tile_templates.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/layers.h"

namespace {

bool SameMap(const game::SaveData& a, const game::SaveData& b) {
    if (a.tiles.Count() != b.tiles.Count() || a.tiles.Capacity() != b.tiles.Capacity() ||
        a.tiles.Version() != b.tiles.Version())
        return false;
    for (int i = 0; i < a.tiles.Count(); ++i) {
        const game::TileData& x = *a.tiles[i];
        const game::TileData& y = *b.tiles[i];
        // Bit comparison: NaNs read from a file must come back as the same NaNs.
        if (x.id != y.id || std::memcmp(&x.rotation, &y.rotation, sizeof(float)) != 0 ||
            std::memcmp(x.scale.data(), y.scale.data(), sizeof(x.scale)) != 0 ||
            std::memcmp(x.position.data(), y.position.data(), sizeof(x.position)) != 0)
            return false;
    }
    return true;
}

// The map's tiles in a world of their own, each switched to its play behaviour, then stepped.
void Play(const game::SaveData& map) {
    eng::Log::Clear();
    eng::World world;
    world.AddSystem<eng::PhysicsWorld>();
    game::RegisterTileTemplates(world);
    const auto templates = game::TileTemplateNames();
    for (int i = 0; i < map.tiles.Count(); ++i)
        if (game::Tile* tile = game::PlaceTile(world, templates, map.tiles[i], "fuzz", i, 0)) tile->Test();
    world.RunFixedFrames(25);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetQuiet(true);
    eng::Physics2D::SetGravity({0, -9.81f});
    game::SetupLayers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto map = game::MapFileReader::Read(bytes);
    if (!map) return 0;
    // A capacity near the format's limit writes billions of null slots as one record: fine,
    // but keep the fuzzer's inputs to maps it can rewrite quickly.
    const std::string written = game::MapFileWriter::Write(*map);
    auto again = game::MapFileReader::Read(written);
    if (!again || !SameMap(*map, *again)) std::abort();
    if (game::MapFileWriter::Write(*again) != written) std::abort();
    Play(*map);
    return 0;
}
