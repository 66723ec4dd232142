// Application services: the persistent data folder, the system language, opening URLs and
// quitting. The window layer installs the real URL opener; without one, URLs are logged.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class App {
  public:
    // The folder that keeps the stores and saved maps. Defaults to the user's data folder
    // ($XDG_DATA_HOME/ragdoll-arena, else ~/.local/share/ragdoll-arena).
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    static std::filesystem::path DefaultDataPath();

    // The system language as an English name ("French", "English", "SerboCroatian", ...),
    // from LANGUAGE / LC_ALL / LC_MESSAGES / LANG; "Unknown" when none is set.
    static std::string SystemLanguage();
    // Overrides the detected language (tests, --set language).
    static void SetSystemLanguage(std::string language);
    // Maps a locale string ("fr_FR.UTF-8", "pt-BR", "sr") to a language name.
    static std::string LanguageFromLocale(std::string_view locale);

    // Opens a web address or store link; logged when nothing can open it.
    static void OpenURL(std::string_view url);
    static void SetUrlOpener(std::function<bool(std::string_view)> opener);

    // Asks the main loop to end after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();

    static bool headless();
    static void SetHeadless(bool headless);
};

}  // namespace eng
