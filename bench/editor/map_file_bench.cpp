// Writing and reading a map of 1,000 tiles, in tiles per second: the cost of a save in the
// editor and of building a saved map in the arena.
#include <benchmark/benchmark.h>

#include "editor/maps/map_file_reader.h"
#include "editor/maps/map_file_writer.h"
#include "platform/core/log.h"

namespace {

constexpr int kTiles = 1000;

// Every value follows from the index, so both benchmarks get the same map. Tiles sit 40 to a row,
// 2 units apart: tile 45 has id 1, scale 4 by 1, position (10, 2) and rotation 675 % 360 = 315.
game::SaveData ThousandTiles() {
    game::SaveData map;
    for (int i = 0; i < kTiles; ++i) {
        auto t = std::make_shared<game::TileData>();
        t->id = i % 11;
        t->scale = {1.0f + static_cast<float>(i % 7), 1.0f};
        t->position = {static_cast<float>(i % 40) * 2.0f, static_cast<float>(i / 40) * 2.0f};
        t->rotation = static_cast<float>((i * 15) % 360);
        map.tiles.Add(std::move(t));
    }
    return map;
}

void BM_WriteMap(benchmark::State& state) {
    const game::SaveData map = ThousandTiles();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = game::MapFileWriter::Write(map);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    // The counter multiplies kTiles by the iterations and divides by the elapsed time, so it takes
    // the tiles of one pass, not a running total.
    state.counters["tiles/s"] = benchmark::Counter(kTiles, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["file bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteMap);

void BM_ReadMap(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    // Written once before the loop, so that only reading is timed.
    const std::string file = game::MapFileWriter::Write(ThousandTiles());
    for (auto _ : state) {
        auto map = game::MapFileReader::Read(file);
        // The null test must come first, as the count is read through map; a short read would
        // otherwise pass for a fast one.
        if (!map || map->tiles.Count() != kTiles) state.SkipWithError("the map did not read back");
        benchmark::DoNotOptimize(map);
    }
    state.counters["tiles/s"] = benchmark::Counter(kTiles, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadMap);

}  // namespace

BENCHMARK_MAIN();
