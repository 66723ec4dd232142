#include "state/game_links.h"

#include "platform/app/app.h"
#include "platform/store/json_file.h"

namespace game {

std::string GameLinks::Get(std::string_view key) {
    const eng::JsonFile file(eng::App::PersistentDataPath() / "links.json");
    const auto& data = file.data();
    if (data.is_object()) {
        auto it = data.find(std::string(key));
        if (it != data.end() && it->is_string() && !it->get<std::string>().empty())
            return it->get<std::string>();
    }
    return std::string(Default(key));
}

void GameLinks::Open(std::string_view key) {
    eng::App::OpenURL(Get(key));
}

std::vector<std::string_view> GameLinks::Keys() {
    std::vector<std::string_view> out;
    for (const auto& [k, url] : kDefaults) out.push_back(k);
    return out;
}

}  // namespace game
