// A JSON object kept in one file: loaded once, written atomically (a temporary file of its own,
// then a rename). Players and tests edit these files by hand, so reading takes whatever is there:
// a missing file reads as empty; a file that cannot be read (not JSON, not an object, nested
// deeper than any store needs, larger than any store grows) is logged and reads as empty, and
// before the first write over it, it is kept beside as "<name>.corrupt" (the newest one kept).
// Anything at the path that is not a regular file (a folder, a FIFO, a device, a link to one) is
// never read and never written over.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace eng {

// Far above any store or map the game writes; beyond them a file is taken as corrupt.
inline constexpr std::size_t kMaxStoreFileBytes = 16u << 20;
inline constexpr int kMaxStoreNesting = 64;

class JsonFile {
  public:
    JsonFile() = default;
    explicit JsonFile(std::filesystem::path path) { Open(std::move(path)); }

    // Binds to a file and reads it.
    void Open(std::filesystem::path path);
    const std::filesystem::path& path() const { return path_; }
    bool isOpen() const { return !path_.empty(); }
    // The file was there but could not be read; it is kept aside at the next Save.
    bool unreadable() const { return unreadable_; }

    nlohmann::json& data() { return data_; }
    const nlohmann::json& data() const { return data_; }

    // Writes the object; false (and a log line) when the file could not or may not be written.
    bool Save();

    // Where an unreadable file of that path is kept.
    static std::filesystem::path CorruptCopyPath(const std::filesystem::path& path);

  private:
    bool KeepUnreadableAside();

    std::filesystem::path path_;
    nlohmann::json data_ = nlohmann::json::object();
    bool unreadable_ = false;
};

// What a read of a file that anybody may have put there found.
enum class FileRead { Read, Missing, NotRegular, TooLarge, Failed };

// Reads the whole file into out when it is a regular file (links followed) of at most maxBytes.
// Never opens a FIFO for a blocking read and never reads a device.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out);

// Whether a write may put a file at path: nothing is there, or a regular file that may be
// written (through a link to one). Otherwise false with the reason ("is a folder").
bool MayWriteOver(const std::filesystem::path& path, std::string& why);

// Writes content to path through a temporary file of this write alone in the same folder and a
// rename, creating the folder when needed, so that a crash never leaves a half-written file and
// two games writing at once never trip over each other's temporary file. Through a link to a
// regular file, the file linked to is written and the link kept. False (and a log line) on
// failure, the old file whole; refused (when given) tells that MayWriteOver said no.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content, bool* refused = nullptr);

// The JSON text of a value, bytes that are not UTF-8 replaced (U+FFFD). Nothing only when even
// that fails; the JSON library's exceptions never leave it.
std::optional<std::string> JsonText(const nlohmann::json& value, int indent = 2);

// Whether a JSON text nests arrays and objects deeper than the limit (strings are skipped).
bool NestedDeeperThan(std::string_view text, int limit);

}  // namespace eng
