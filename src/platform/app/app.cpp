/*
 * Keeps process-wide settings in one state object and answers questions about the environment from
 * it. A data path or language that was set explicitly wins over what the environment variables
 * say. The detected data path is stored on first use, while the detected language is looked up
 * again on each call. Quitting only raises flags; nothing is stopped here.
 */
#include "platform/app/app.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace eng {
namespace {
// An empty optional means no value has been chosen or stored yet, which is different from a chosen
// empty string. headless holds true until SetHeadless changes it.
struct AppState {
    std::optional<std::filesystem::path> dataPath;
    std::optional<std::string> language;
    std::function<bool(std::string_view)> opener;
    bool quit = false;
    bool headless = true;
};
// The static is built on the first call, so static initialisers in other files can use it whatever
// their order.
AppState& State() {
    static AppState s;
    return s;
}
}  // namespace

// An empty variable counts as unset: with XDG_DATA_HOME empty and HOME=/home/me the result is
// /home/me/.local/share/ragdoll-arena. The path is only put together, not created on disk.
std::filesystem::path App::DefaultDataPath() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return std::filesystem::path(x) / "ragdoll-arena";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / "ragdoll-arena";
    return std::filesystem::current_path() / "ragdoll-arena-data";
}

std::filesystem::path App::PersistentDataPath() {
    auto& s = State();
    // Once stored, the path no longer follows changes to the environment; only
    // SetPersistentDataPath replaces it.
    if (!s.dataPath) s.dataPath = DefaultDataPath();
    return *s.dataPath;
}

void App::SetPersistentDataPath(std::filesystem::path path) {
    State().dataPath = std::move(path);
}

std::string App::LanguageFromLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        // The colon is here because LANGUAGE may hold a list of preferences: "fr:en" stops at "fr"
        // and gives French.
        if (c == '_' || c == '-' || c == '.' || c == '@' || c == ':') break;
        // tolower is undefined for negative char values, hence the step through unsigned char.
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    static const std::pair<const char*, const char*> table[] = {
        {"fr", "French"},        {"it", "Italian"},       {"el", "Greek"},         {"nl", "Dutch"},
        {"da", "Danish"},        {"fi", "Finnish"},       {"bg", "Bulgarian"},     {"ca", "Catalan"},
        {"et", "Estonian"},      {"de", "German"},        {"hu", "Hungarian"},     {"lv", "Latvian"},
        {"lt", "Lithuanian"},    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
        {"sk", "Slovak"},        {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
        {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
        {"cs", "Czech"},         {"en", "English"},       {"ru", "Russian"},       {"ja", "Japanese"},
        {"zh", "Chinese"},       {"ko", "Korean"},        {"ar", "Arabic"},        {"tr", "Turkish"},
        {"uk", "Ukrainian"},     {"he", "Hebrew"},        {"id", "Indonesian"},    {"vi", "Vietnamese"},
        {"th", "Thai"},          {"no", "Norwegian"},     {"nb", "Norwegian"},     {"is", "Icelandic"},
        {"af", "Afrikaans"},     {"eu", "Basque"},        {"be", "Belarusian"},    {"fo", "Faroese"},
    };
    for (auto& [c, name] : table)
        if (code == c) return name;
    return "Unknown";
}

std::string App::SystemLanguage() {
    auto& s = State();
    if (s.language) return *s.language;
    // The order is the precedence. Unset, empty, "C" and "POSIX" values name no language and are
    // passed over; the first other value decides the result.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string_view(v) != "C" && std::string_view(v) != "POSIX")
            return LanguageFromLocale(v);
    }
    return "Unknown";
}

void App::SetSystemLanguage(std::string language) {
    State().language = std::move(language);
}

void App::OpenURL(std::string_view url) {
    auto& s = State();
    // The opener may also decline by returning false, and the address is then logged as one that
    // could not be opened.
    if (s.opener && s.opener(url)) {
        Log::Info("OpenURL " + std::string(url));
        return;
    }
    Log::Info("OpenURL (nothing can open it here): " + std::string(url));
}

void App::SetUrlOpener(std::function<bool(std::string_view)> opener) {
    State().opener = std::move(opener);
}

void App::Quit() {
    State().quit = true;
    // There may be no current world, for example before a scene runs; the flag above still records
    // the request.
    if (auto* w = World::Current()) w->quitRequested = true;
}
bool App::quitRequested() {
    return State().quit;
}
void App::ResetQuit() {
    State().quit = false;
}
bool App::headless() {
    return State().headless;
}
void App::SetHeadless(bool headless) {
    State().headless = headless;
}

}  // namespace eng
