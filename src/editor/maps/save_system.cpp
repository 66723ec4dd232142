/*
 * Maps numbers and names to files in the saves folder and moves whole maps between those files and
 * memory. Listing, naming and deletion all rest on ListMapFiles, so they agree on which file a
 * number means. Save writes SaveData::Current(), while LoadTile only returns the map it read:
 * making it current is up to the caller.
 */
#include "editor/maps/save_system.h"

#include <algorithm>
#include <system_error>

#include "editor/maps/map_file_reader.h"
#include "editor/maps/map_file_writer.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/store/json_file.h"

namespace game {

namespace fs = std::filesystem;

fs::path MapFolder::Path() {
    return eng::App::PersistentDataPath() / "saves";
}

fs::path MapFolder::FilePath(std::string_view name) {
    return Path() / (std::string(name) + ".fun");
}

void MapFolder::EnsureExists() {
    // The error is dropped: without the folder a listing is empty and a save fails at its own
    // write.
    std::error_code ec;
    fs::create_directories(Path(), ec);
}

bool MapFolder::IsMapFileName(std::string_view fileName) {
    // Six characters leave two before ".fun", so "1.fun", "100.fun" and "00.fun" are refused.
    if (fileName.size() != 6 || !fileName.ends_with(".fun")) return false;
    char a = fileName[0], b = fileName[1];
    return a >= '0' && a <= '9' && b >= '0' && b <= '9' && !(a == '0' && b == '0');
}

std::vector<std::string> MapFolder::ListMapFiles() {
    std::vector<std::string> files;
    std::error_code ec;
    // The error-code forms do not throw: a missing folder gives an empty list, and an error on the
    // way ends the walk with the files found so far.
    for (fs::directory_iterator it(Path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        if (IsMapFileName(it->path().filename().string())) files.push_back(it->path().string());
    }
    // All names have two digits in one folder, so text order is number order.
    std::sort(files.begin(), files.end());
    return files;
}

std::string MapFolder::NumberName(int n) {
    return n >= 0 && n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

std::optional<std::string> MapFolder::NewMapName() {
    const auto files = ListMapFiles();
    for (int n = 1; n <= 99; ++n) {
        const std::string name = NumberName(n);
        // The sorted listing has n at index n - 1 until the first gap. With 01, 02 and 04, n = 3
        // meets "04" and gives "03"; with 01 and 02 alone, n = 3 is past the end and also gives
        // "03".
        if (static_cast<std::size_t>(n) > files.size() || fs::path(files[n - 1]).stem().string() != name)
            return name;
    }
    return std::nullopt;
}

bool MapFolder::DeleteMap(int k) {
    const std::string name = NumberName(k);
    for (const auto& file : ListMapFiles()) {
        if (fs::path(file).stem().string() != name) continue;
        std::error_code ec;
        fs::remove(file, ec);
        eng::Log::Info(file);
        return !ec;
    }
    return false;
}

bool SaveSystem::Save(const std::string& saveName) {
    MapFolder::EnsureExists();
    const std::string bytes = MapFileWriter::Write(SaveData::Current());
    if (!eng::WriteFileAtomic(MapFolder::FilePath(saveName), bytes)) return false;
    eng::Log::Info("Save " + saveName);
    eng::Log::Info(saveName);
    return true;
}

std::shared_ptr<SaveData> SaveSystem::LoadTile(const std::string& saveName) {
    eng::Log::Info("Load  " + saveName);
    const fs::path path = MapFolder::FilePath(saveName);
    std::shared_ptr<SaveData> map;
    // Only a regular file, and none larger than any map grows: a FIFO, a device or a huge file
    // under a map's name reads as a missing map.
    std::string bytes;
    if (eng::ReadRegularFile(path, eng::kMaxStoreFileBytes, bytes) == eng::FileRead::Read)
        map = MapFileReader::Read(bytes);
    if (!map) eng::Log::Error("Save file not fount in " + path.string());
    return map;
}

}  // namespace game
