// ragdoll-arena: the game in a window, or a batch run (--headless) for tests and benchmarks.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes.h"
#include "arena/game_begin.h"
#include "arena/looks/skin_distrib.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "platform/app/app.h"
#include "platform/app/options.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/store/json_file.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/window/presentation.h"
#include "state/game_manager.h"
#include "weapons/arming.h"

namespace {

int ResolveScene(eng::World& world, const std::string& s) {
    try {
        std::size_t used = 0;
        int i = std::stoi(s, &used);
        if (used == s.size()) return world.SceneName(i).empty() ? -1 : i;
    } catch (...) {
    }
    return world.SceneIndex(s);
}

nlohmann::json BuildReport(eng::World& world) {
    nlohmann::json r;
    r["scene"] = world.activeSceneName();
    r["sceneIndex"] = world.activeSceneIndex();
    auto* gm = game::GameManager::instance.get();
    r["mode"] = gm ? nlohmann::json(gm->Mode) : nlohmann::json(nullptr);
    r["map"] = gm ? nlohmann::json(gm->map) : nlohmann::json(nullptr);
    r["fighters"] = nlohmann::json::array();
    for (int s = 0; s < game::kFighterSlots; ++s) {
        eng::GameObject* root = world.Find(game::FighterTemplateName(s));
        const auto* hp = root ? root->GetComponent<game::CharHP>() : nullptr;
        const auto* pd = hp ? hp->playerData : nullptr;
        if (!pd) continue;
        nlohmann::json f;
        f["slot"] = s;
        f["team"] = pd->Team;
        f["kind"] = pd->Type == 0 ? "human" : "bot";
        if (pd->Type > 0) f["level"] = pd->Type;
        // The number its controller was armed as (0: none).
        f["weapon"] = game::HeldWeaponNumber(*root);
        // The accessory on its head (1: none).
        f["accessory"] = game::WornAccessory(*root);
        f["health"] = hp->Hp;
        const eng::Vec2 at = pd->rb2 ? pd->rb2->position() : eng::Vec2{};
        f["position"] = {at.x, at.y};  // a non-finite coordinate is written as null
        r["fighters"].push_back(f);
    }
    const auto* referee = world.FindObjectOfType<game::StickmanManag>(true);
    r["winner"] = referee && referee->matchEnded && !referee->draw ? nlohmann::json(referee->WinningTeam)
                                                                   : nlohmann::json(nullptr);
    r["ticks"] = world.clock.fixedStepCount;
    r["seconds"] = world.clock.time;
    const auto* begin = world.FindObjectOfType<game::GameBegin>(true);
    r["tiles"] = begin ? begin->tilesBuilt : 0;
    // Live objects, to tell that pooled and spawned objects do not pile up over a long match.
    r["objects"] = world.ObjectCount();
    r["logLines"] = eng::Log::Count();
    auto errors = nlohmann::json::array();
    for (auto& l : eng::Log::Lines())
        if (l.level == eng::LogLevel::Error) errors.push_back(l.text);
    r["errors"] = errors;
    return r;
}

// Gives the input layer the batch run's scripted taps: each finger goes down in the first frame
// that reaches its time and comes up in the next one.
class TapScript {
  public:
    explicit TapScript(std::vector<eng::ScriptedTap> taps) : taps_(std::move(taps)) {}

    // False (and the reason on stderr) when a tap names no interface object on screen.
    bool Feed(eng::World& world) {
        eng::Input::BeginFrame();
        for (auto& p : pressed_) eng::Input::FingerUp(p.first, p.second);
        pressed_.clear();
        for (std::size_t i = next_; i < taps_.size(); ++i) {
            if (taps_[i].at > world.clock.unscaledTime + 1e-9) continue;
            if (i != next_) std::swap(taps_[i], taps_[next_]);
            const eng::ScriptedTap& tap = taps_[next_++];
            std::string error;
            const auto at = Where(world, tap, error);
            if (!at) {
                std::fprintf(stderr, "ragdoll-arena: --tap %g:%s: %s\n", tap.at, tap.target.c_str(),
                             error.c_str());
                return false;
            }
            const std::int64_t finger = 1000 + static_cast<std::int64_t>(next_);
            eng::Input::FingerDown(finger, *at);
            pressed_.emplace_back(finger, *at);
        }
        return true;
    }

  private:
    // Screen point (bottom-left origin) of a tap. Of the interface objects of the tap's name, the
    // one shown that the tap would reach (not one of a closed popup, nor one under a panel);
    // failing that, the first one shown.
    static std::optional<eng::Vec2> Where(eng::World& world, const eng::ScriptedTap& tap,
                                          std::string& error) {
        if (tap.position)
            return eng::Vec2{tap.position->x, static_cast<float>(eng::Screen::height()) - tap.position->y};
        std::vector<eng::GameObject*> named;
        if (tap.target.find('/') != std::string::npos) {
            if (eng::GameObject* o = world.Find(tap.target)) named.push_back(o);
        } else {
            world.ForEachObject([&](eng::GameObject& o) {
                if (o.name() == tap.target) named.push_back(&o);
            });
        }
        std::optional<eng::Vec2> shown;
        for (eng::GameObject* o : named) {
            auto* rt = o->GetComponent<eng::RectTransform>();
            if (!rt || !rt->laidOut() || !o->activeInHierarchy()) continue;
            // A popup scaled away to nothing is not on screen either.
            const auto& m = rt->localToDevice();
            if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) continue;
            const eng::Vec2 at = rt->LocalToScreen(rt->rect().center());
            if (!shown) shown = at;
            for (eng::GameObject* hit = eng::UiSystem::Of(world).Raycast(at); hit;
                 hit = hit->transform().parent() ? hit->transform().parent()->gameObject() : nullptr)
                if (hit == o) {
                    eng::Log::Info("Scripted tap on " + tap.target);
                    return at;
                }
        }
        if (shown) {
            eng::Log::Info("Scripted tap on " + tap.target + " (under something else)");
            return shown;
        }
        error = named.empty() ? "no object of that name" : "no interface object of that name is on screen";
        return std::nullopt;
    }
    std::vector<eng::ScriptedTap> taps_;
    std::size_t next_ = 0;
    std::vector<std::pair<std::int64_t, eng::Vec2>> pressed_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto opts = eng::ParseRunOptions(argc, argv, error);
    if (!opts) {
        std::fprintf(stderr, "ragdoll-arena: %s\n%s", error.c_str(), eng::RunOptionsUsage().c_str());
        return 2;
    }
    if (opts->help) {
        std::printf("%s", eng::RunOptionsUsage().c_str());
        return 0;
    }

    eng::App::SetHeadless(opts->headless);
    if (opts->dataDir) eng::App::SetPersistentDataPath(*opts->dataDir);
    eng::Preferences::Open(eng::App::PersistentDataPath());
    eng::SaveGame::Open(eng::App::PersistentDataPath());
    eng::Random::Seed(opts->seed.value_or(0x5eed));

    eng::World world;
    game::RegisterScenes(world);
    // Drawing, sound and input: a window, or null back-ends (off-screen for a screenshot).
    eng::Presentation presentation;
    bool windowed = false;
    if (opts->headless)
        presentation.InstallHeadless(world, *opts);
    else if (!(windowed = presentation.OpenWindow(world, *opts)))
        presentation.InstallHeadless(world, *opts);

    // The game starts at the home menu.
    int scene = game::kSceneMenu;
    if (opts->scene) {
        scene = ResolveScene(world, *opts->scene);
        if (scene < 0) {
            std::fprintf(stderr, "ragdoll-arena: no scene '%s'\n", opts->scene->c_str());
            return 2;
        }
    }
    auto applySets = [&]() {
        for (auto& [field, value] : opts->sets) {
            auto* gm = game::GameManager::instance.get();
            if (!gm || !gm->SetField(field, value, error)) {
                std::fprintf(stderr, "ragdoll-arena: --set %s=%s: %s\n", field.c_str(), value.c_str(),
                             gm ? error.c_str() : "no game state");
                return false;
            }
        }
        return true;
    };
    // The game state comes from the home menu; a run that starts elsewhere creates it first and
    // takes the --set values before the scene starts (the arena reads the map at its start).
    if (scene != game::kSceneMenu) {
        game::EnsureGameManager(world);
        if (!applySets()) return 2;
    }
    world.LoadSceneImmediate(scene);
    world.Frame(0);
    if (scene == game::kSceneMenu && !applySets()) return 2;

    if (windowed) {
        presentation.RunWindowLoop(world, opts->maxSeconds.value_or(0.0));
    } else {
        if (!opts->headless) eng::Log::Warning("No window could be opened; running in batch mode");
        // The run's own clock (unscaled time) bounds it and times its taps and screenshot, so that
        // a paused game or an ad on screen does not hold a batch run for ever.
        double maxSeconds = opts->maxSeconds.value_or(60.0);
        TapScript taps(opts->taps);
        while (!world.quitRequested && !eng::App::quitRequested() &&
               world.clock.unscaledTime + 1e-9 < maxSeconds) {
            if (!taps.Feed(world)) return 2;
            world.Frame(world.clock.fixedDeltaTime);
        }
    }

    if (opts->report) {
        if (!eng::WriteFileAtomic(*opts->report, BuildReport(world).dump(2) + "\n")) return 1;
    }
    return 0;
}
