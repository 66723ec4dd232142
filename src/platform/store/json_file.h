// A JSON object kept in one file: loaded once, written atomically (temporary file, then rename).
// A missing file reads as empty; a corrupt one is logged and reads as empty, never a crash.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class JsonFile {
  public:
    JsonFile() = default;
    explicit JsonFile(std::filesystem::path path) { Open(std::move(path)); }

    // Binds to a file and reads it.
    void Open(std::filesystem::path path);
    const std::filesystem::path& path() const { return path_; }
    bool isOpen() const { return !path_.empty(); }

    nlohmann::json& data() { return data_; }
    const nlohmann::json& data() const { return data_; }

    // Writes the object; false (and a log line) when the file could not be written.
    bool Save() const;

  private:
    std::filesystem::path path_;
    nlohmann::json data_ = nlohmann::json::object();
};

// Writes content to path through a temporary file in the same folder and a rename,
// creating the folder when needed. False (and a log line) on failure; the old file stays whole.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content);

}  // namespace eng
