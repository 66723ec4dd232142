#include "platform/store/json_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <system_error>

#include "platform/core/log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string Reason() {
    return std::strerror(errno);
}

// What stands at a path, for a log line: "a folder", "a FIFO".
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

bool WriteAll(int fd, const std::string& content) {
    const char* at = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside target that no other write uses: this process's id and a serial number,
// created exclusively (an older file of that name, or a link planted there, is never opened).
int CreateTemporary(const fs::path& target, fs::path& tmp) {
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = target;
        tmp += "." + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".tmp";
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The new file keeps the old one's permissions (and, for root, its owner); when that fails it
// only has the defaults.
void KeepPermissions(int fd, const fs::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) return;
    [[maybe_unused]] const int modeKept = ::fchmod(fd, old.st_mode & 07777);
    if (::geteuid() == 0) {
        [[maybe_unused]] const int ownerKept = ::fchown(fd, old.st_uid, old.st_gid);
    }
}

// True, with a log line, when nothing may be written at path.
bool Refused(const fs::path& path) {
    std::string why;
    if (MayWriteOver(path, why)) return false;
    Log::Error("Not written: " + path.string() + " " + why);
    return true;
}

}  // namespace

FileRead ReadRegularFile(const fs::path& path, std::size_t maxBytes, std::string& out) {
    out.clear();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    if (!S_ISREG(st.st_mode)) return FileRead::NotRegular;
    // Non-blocking, and looked at again once open: whatever was swapped in meanwhile, a FIFO
    // never holds the game and a device is never read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
    FileRead result = FileRead::Read;
    if (::fstat(fd, &st) != 0) {
        result = FileRead::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        result = FileRead::NotRegular;
    } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        result = FileRead::TooLarge;
    } else {
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = FileRead::Failed;
                break;
            }
            if (n == 0) break;
            if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
                result = FileRead::TooLarge;  // it grew while being read
                break;
            }
            out.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (result != FileRead::Read) out.clear();
    return result;
}

bool MayWriteOver(const fs::path& path, std::string& why) {
    struct stat st {};
    // Nothing there: the write creates the file (or says itself why it cannot).
    if (::lstat(path.c_str(), &st) != 0) return true;
    const bool link = S_ISLNK(st.st_mode);
    if (link && ::stat(path.c_str(), &st) != 0) {
        why = "is a link to nothing";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = std::string(link ? "is a link to " : "is ") + KindOf(st.st_mode);
        return false;
    }
    // A file made read-only (by its owner, or one of another user) is not replaced, even by a
    // user whom the folder lets rename over it.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0) {
        why = "is read-only";
        return false;
    }
    return true;
}

bool WriteFileAtomic(const fs::path& path, const std::string& content, bool* refused) {
    const bool no = Refused(path);
    if (refused) *refused = no;
    if (no) return false;
    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(path, ec)) {
        target = fs::canonical(path, ec);
        if (ec) {
            Log::Error("Cannot write " + path.string() + ": " + ec.message());
            return false;
        }
    }
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);

    fs::path tmp;
    const int fd = CreateTemporary(target, tmp);
    if (fd < 0) {
        Log::Error("Cannot write " + tmp.string() + ": " + Reason());
        return false;
    }
    KeepPermissions(fd, target);
    const bool written = WriteAll(fd, content);
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        Log::Error("Cannot write " + tmp.string() + ": " + std::strerror(written ? errno : writeError));
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        Log::Error("Cannot replace " + target.string() + ": " + Reason());
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> JsonText(const nlohmann::json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::Error(std::string("Cannot write JSON: ") + e.what());
        return std::nullopt;
    }
}

bool NestedDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

fs::path JsonFile::CorruptCopyPath(const fs::path& path) {
    fs::path aside = path;
    aside += ".corrupt";
    return aside;
}

void JsonFile::Open(fs::path path) {
    path_ = std::move(path);
    data_ = nlohmann::json::object();
    unreadable_ = false;
    auto corrupt = [&](const std::string& why) {
        unreadable_ = true;
        Log::Warning("Corrupt store file " + path_.string() + " (" + why + "): read as empty");
    };
    std::string text;
    switch (ReadRegularFile(path_, kMaxStoreFileBytes, text)) {
        case FileRead::Missing:
            return;
        case FileRead::NotRegular:
            Log::Warning("Store file " + path_.string() +
                         " is not a regular file: read as empty, never written");
            return;
        case FileRead::TooLarge:
            return corrupt("larger than " + std::to_string(kMaxStoreFileBytes >> 20) + " MB");
        case FileRead::Failed:
            return corrupt("cannot be read");
        case FileRead::Read:
            break;
    }
    if (NestedDeeperThan(text, kMaxStoreNesting))
        return corrupt("nested deeper than " + std::to_string(kMaxStoreNesting) + " levels");
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    } catch (const std::exception&) {
        parsed = nlohmann::json(nlohmann::json::value_t::discarded);
    }
    if (parsed.is_discarded() || !parsed.is_object()) return corrupt("not a JSON object");
    data_ = std::move(parsed);
}

bool JsonFile::KeepUnreadableAside() {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path_, ec))) {
        unreadable_ = false;  // gone meanwhile: nothing to keep
        return true;
    }
    const fs::path aside = CorruptCopyPath(path_);
    fs::rename(path_, aside, ec);
    if (ec) {
        Log::Error("Cannot keep the unreadable " + path_.string() + " as " + aside.string() + ": " +
                   ec.message() + "; not written");
        return false;
    }
    Log::Warning("Unreadable store file " + path_.string() + " kept as " + aside.string());
    unreadable_ = false;
    return true;
}

bool JsonFile::Save() {
    if (path_.empty()) return false;
    const auto text = JsonText(data_);
    if (!text) return false;
    // Checked before anything is moved: a file that may not be written over is not put aside.
    if (Refused(path_)) return false;
    if (unreadable_ && !KeepUnreadableAside()) return false;
    return WriteFileAtomic(path_, *text + "\n");
}

}  // namespace eng
