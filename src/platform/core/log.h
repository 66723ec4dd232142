// The engine's log: short diagnostic lines. Lines are written to stderr (unless muted)
// and kept in memory so that tests and the batch report can read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // All lines written since the last Clear (bounded: the oldest go first past a limit).
    static const std::vector<LogLine>& Lines();
    static std::size_t Count();
    // Every error line since the last Clear is counted; the first kMaxErrorsKept are kept, in
    // order, however many other lines come after them.
    static constexpr std::size_t kMaxErrorsKept = 1000;
    static std::size_t ErrorCount();
    static const std::vector<std::string>& Errors();
    static bool Contains(std::string_view text);
    static std::size_t CountOf(std::string_view text);
    static void Clear();
    // When quiet, lines are kept but not printed.
    static void SetQuiet(bool quiet);

  private:
    static void Write(LogLevel level, std::string_view text);
};

}  // namespace eng
