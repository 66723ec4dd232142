// The web and store addresses the game opens, in one place: built-in defaults, each of which
// a "links.json" object in the persistent data folder may replace (e.g. {"store": "..."}), so
// an address changes without a new build.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class GameLinks {
  public:
    // The keys of the table.
    static constexpr std::string_view kStore = "store";      // the game's own store page (rating)
    static constexpr std::string_view kSibling = "sibling";  // the sibling game's store page
    static constexpr std::string_view kTwitter = "twitter";  // the maker's pages
    static constexpr std::string_view kYoutube = "youtube";
    static constexpr std::string_view kInstagram = "instagram";
    static constexpr std::string_view kTerms = "terms";      // terms of use
    static constexpr std::string_view kPrivacy = "privacy";  // privacy policy

    // The built-in address of a key; empty for an unknown key.
    static constexpr std::string_view Default(std::string_view key) {
        for (const auto& [k, url] : kDefaults)
            if (k == key) return url;
        return {};
    }
    // The address of a key: the data folder's "links.json" entry when it holds a non-empty
    // string there, else the built-in one. Read on every call (links are opened rarely).
    static std::string Get(std::string_view key);
    // Opens the address of a key through the application services (logged where nothing opens).
    static void Open(std::string_view key);
    static std::vector<std::string_view> Keys();

  private:
    static constexpr std::pair<std::string_view, std::string_view> kDefaults[] = {
        {kStore, "market://details?id=com.Quorvane.Vantorel"},
        {kSibling, "market://details?id=com.Ostrilund.Pellagrin"},
        {kTwitter, "https://ragdoll-arena.example/twitter"},
        {kYoutube, "https://ragdoll-arena.example/youtube"},
        {kInstagram, "https://ragdoll-arena.example/instagram"},
        {kTerms, "https://ragdoll-arena.example/terms"},
        {kPrivacy, "https://ragdoll-arena.example/privacy"},
    };
};

}  // namespace game
