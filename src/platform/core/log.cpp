/*
 * Funnels each log call through Write, which stores the line, counts it and prints it unless
 * quiet. One LogState, built on first use, backs all the queries. Its totals keep growing when old
 * lines are dropped, so Count can exceed the size of Lines.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace eng {
namespace {
constexpr std::size_t kMaxKept = 20000;
struct LogState {
    std::vector<LogLine> lines;
    std::vector<std::string> errorLines;
    std::size_t total = 0;
    std::size_t errors = 0;
    bool quiet = false;
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // Dropping half at once, 10000 of 20000, makes the costly shift rare. It also invalidates
    // references into Lines.
    if (s.lines.size() >= kMaxKept) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKept / 2);
    s.lines.push_back({level, std::string(text)});
    ++s.total;
    // The increment sits behind the level test, so only errors count; those past the limit are
    // counted but not kept here.
    if (level == LogLevel::Error && ++s.errors <= Log::kMaxErrorsKept) s.errorLines.emplace_back(text);
    if (!s.quiet) {
        const char* tag = level == LogLevel::Error     ? "error: "
                          : level == LogLevel::Warning ? "warning: "
                                                       : "";
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
const std::vector<LogLine>& Log::Lines() {
    return State().lines;
}
std::size_t Log::Count() {
    return State().total;
}
std::size_t Log::ErrorCount() {
    return State().errors;
}
const std::vector<std::string>& Log::Errors() {
    return State().errorLines;
}
bool Log::Contains(std::string_view text) {
    return CountOf(text) > 0;
}
// Matches whole lines, not substrings, and sees only lines still kept.
std::size_t Log::CountOf(std::string_view text) {
    std::size_t n = 0;
    for (auto& l : State().lines)
        if (l.text == text) ++n;
    return n;
}
void Log::Clear() {
    auto& s = State();
    s.lines.clear();
    s.errorLines.clear();
    s.total = 0;
    s.errors = 0;
}
void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

}  // namespace eng
