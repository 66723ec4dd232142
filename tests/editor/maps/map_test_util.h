// Helpers shared by the map file tests: the hand-written golden files, a byte builder for
// crafted streams that owes nothing to the game's writer, and a temporary data folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "editor/maps/save_data.h"
#include "platform/app/app.h"
#include "platform/core/log.h"

namespace maptest {

namespace fs = std::filesystem;

// Reads a hex listing from tests/editor/maps/data: hex byte pairs, "#" comments to the end of line.
inline std::string LoadHex(const std::string& name) {
    std::ifstream in(fs::path(RA_EDITOR_TEST_DATA) / name);
    EXPECT_TRUE(in) << "missing golden file " << name;
    std::string out, line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string w;
        while (words >> w) {
            EXPECT_EQ(w.size() % 2, 0u) << name << ": odd hex digits in " << w;
            for (std::size_t i = 0; i + 1 < w.size(); i += 2)
                out.push_back(static_cast<char>(std::stoi(w.substr(i, 2), nullptr, 16)));
        }
    }
    return out;
}

// Little-endian bytes of the MS-NRBF encodings, built by hand in tests.
class Bytes {
  public:
    Bytes& U8(int v) {
        s.push_back(static_cast<char>(v));
        return *this;
    }
    Bytes& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<int>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& F32(float v) { return I32(std::bit_cast<std::int32_t>(v)); }
    Bytes& Str(std::string_view text) {  // strings under 128 bytes: one length byte
        U8(static_cast<int>(text.size()));
        s.append(text);
        return *this;
    }
    Bytes& Raw(std::string_view b) {
        s.append(b);
        return *this;
    }
    Bytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& Library(std::int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    Bytes& Ref(std::int32_t id) { return U8(9).I32(id); }
    Bytes& Floats(std::int32_t id, float x, float y) { return U8(15).I32(id).I32(2).U8(11).F32(x).F32(y); }
    std::string s;
};

// A fresh persistent data folder per test; the log is kept quiet and cleared.
class DataDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        dir = fs::temp_directory_path() / ("ra_maps_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        eng::App::SetPersistentDataPath(dir);
        game::SaveData::current.reset();
    }
    void TearDown() override {
        fs::remove_all(dir);
        game::SaveData::current.reset();
    }
    fs::path Saves() const { return dir / "saves"; }
    void WriteFile(const std::string& name, const std::string& bytes) {
        fs::create_directories(Saves());
        std::ofstream(Saves() / name, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path dir;
};

}  // namespace maptest
