// What may stand at a store's or a report's path without being a regular file, made in a scratch
// folder, with the reason the game gives for writing nothing over it. Never a real device: a link
// to one at most.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace test_support {

struct NotARegularFile {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* why;
};

inline std::vector<NotARegularFile> NotRegularFiles() {
    namespace fs = std::filesystem;
    return {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is a FIFO"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder"},
        {"a link to a special file", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         "is a link to a device"},
        // Read as a file, it never ends: the whole memory went into it.
        {"a link to the zero device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "is a link to a device"},
    };
}

}  // namespace test_support
