#include "platform/store/json_file.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/log.h"

namespace eng {

bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Error("Cannot write " + tmp.string());
            return false;
        }
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            Log::Error("Cannot write " + tmp.string());
            out.close();
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        Log::Error("Cannot replace " + path.string() + ": " + ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

void JsonFile::Open(std::filesystem::path path) {
    path_ = std::move(path);
    data_ = nlohmann::json::object();
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto parsed = nlohmann::json::parse(ss.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning("Corrupt store file " + path_.string() + ": read as empty");
        return;
    }
    data_ = std::move(parsed);
}

bool JsonFile::Save() const {
    if (path_.empty()) return false;
    return WriteFileAtomic(path_, data_.dump(2) + "\n");
}

}  // namespace eng
