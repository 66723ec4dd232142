/*
 * Turns the command line into a RunOptions, or into an error message. One pass over the arguments
 * matches each option by name, takes its value from the next argument and checks it before storing
 * it. The first bad argument ends the parse with an empty result. A repeated option overwrites its
 * earlier value, except that --set and --tap add to their lists. Rules that involve two options
 * wait until the loop is done.
 */
#include "platform/app/options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace eng {
namespace {
// Accepts a string only if all of it is one finite number. out may have been written even when the
// result is false, so callers must test the result first.
bool ParseDouble(std::string_view s, double& out) {
    try {
        std::size_t used = 0;
        std::string str(s);
        out = std::stod(str, &used);
        // stod stops quietly at the first character it cannot use, so "5s" would pass as 5 without
        // the length test. It also reads "inf" and "nan", which isfinite turns away.
        return used == str.size() && std::isfinite(out);
    } catch (...) {
        // stod throws when there is no number at all or when it is out of range; both count as a
        // plain failure here.
        return false;
    }
}
}  // namespace

std::string RunOptionsUsage() {
    return "usage: ragdoll-arena [--headless] [--scene N|NAME] [--data-dir DIR] [--seed N]\n"
           "                     [--set FIELD=VALUE]... [--max-seconds S] [--report FILE]\n"
           "                     [--screenshot FILE --at S] [--size WxH]\n"
           "                     [--tap S:X,Y | --tap S:OBJECT]...\n";
}

std::optional<RunOptions> ParseRunOptions(int argc, const char* const* argv, std::string& error) {
    RunOptions o;
    bool atGiven = false;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the argument after the current one and moves i onto it, so that the loop does not
        // read the value as an option. At the end of argv it sets the error itself, and callers
        // just return.
        auto value = [&](std::string_view& v) -> bool {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = "--scene needs a build index or a scene name";
                return std::nullopt;
            }
            o.scene = std::string(v);
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            o.dataDir = std::filesystem::path(std::string(v));
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            std::uint64_t s = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
            // The pointer test rejects trailing characters, as in "12x", and ec rejects an empty
            // value, a minus sign or a number too large for 64 bits.
            if (ec != std::errc() || p != v.data() + v.size()) {
                error = "--seed needs a non-negative integer, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--set") {
            if (!value(v)) return std::nullopt;
            auto eq = v.find('=');
            // A missing '=' and an empty field name are refused, but an empty value is allowed.
            if (eq == std::string_view::npos || eq == 0) {
                error = "--set needs FIELD=VALUE, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            // Splits at the first '=', so "a=b=c" sets a to "b=c".
            o.sets.emplace_back(std::string(v.substr(0, eq)), std::string(v.substr(eq + 1)));
        } else if (a == "--max-seconds") {
            if (!value(v)) return std::nullopt;
            double d = 0;
            if (!ParseDouble(v, d) || d < 0) {
                error = "--max-seconds needs a non-negative number, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.maxSeconds = d;
        } else if (a == "--report") {
            if (!value(v)) return std::nullopt;
            o.report = std::filesystem::path(std::string(v));
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = std::filesystem::path(std::string(v));
        } else if (a == "--at") {
            if (!value(v)) return std::nullopt;
            double d = 0;
            if (!ParseDouble(v, d) || d < 0) {
                error = "--at needs a non-negative number of seconds, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.screenshotAt = d;
            // screenshotAt is 0 by default, so an explicit "--at 0" could not be told from no --at
            // without this flag.
            atGiven = true;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            // The zeros matter: from_chars leaves its target alone on a missing or overflowing
            // number, and the lower limit of 16 then rejects it.
            int w = 0, h = 0;
            const auto x = v.find('x');
            const char* end = v.data() + v.size();
            // The npos test must come first, since the pointer sums after it use x. For "640x480"
            // x is 3: the first number has to end exactly at the 'x' and the second at the end of
            // the text.
            if (x == std::string_view::npos ||
                std::from_chars(v.data(), v.data() + x, w).ptr != v.data() + x ||
                std::from_chars(v.data() + x + 1, end, h).ptr != end || w < 16 || h < 16 || w > 8192 ||
                h > 8192) {
                error = "--size needs WIDTHxHEIGHT in pixels (16 to 8192), not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.screenWidth = w;
            o.screenHeight = h;
        } else if (a == "--tap") {
            if (!value(v)) return std::nullopt;
            const auto colon = v.find(':');
            ScriptedTap tap;
            double at = 0;
            // The time is what stands before the first colon, so an object name may itself contain
            // colons. A value that ends at that colon, such as "2:", names no place to tap and is
            // refused.
            if (colon == std::string_view::npos || !ParseDouble(v.substr(0, colon), at) || at < 0 ||
                colon + 1 >= v.size()) {
                error = "--tap needs SECONDS:X,Y or SECONDS:OBJECT, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            tap.at = at;
            const std::string_view where = v.substr(colon + 1);
            const auto comma = where.find(',');
            double x = 0, y = 0;
            // Two numbers around the first comma make a point: "2.5:100,200" taps (100, 200) at
            // 2.5 seconds. Anything else, even with a comma in it, is taken as an object name.
            if (comma != std::string_view::npos && ParseDouble(where.substr(0, comma), x) &&
                ParseDouble(where.substr(comma + 1), y))
                tap.position = Vec2{static_cast<float>(x), static_cast<float>(y)};
            else
                tap.target = std::string(where);
            o.taps.push_back(std::move(tap));
        } else {
            error = "unknown argument '" + std::string(a) + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so that --at may come before or after --screenshot.
    if (atGiven && !o.screenshot) {
        error = "--at goes with --screenshot";
        return std::nullopt;
    }
    return o;
}

}  // namespace eng
