// A batch run plays its sounds on the null mixer, which never reads their samples: however much
// the weapons play, no clip is synthesised. The older scripts in their practice scenes, and bots
// with the potion, the guitar, the scepter, the harp and the magnet in a match, are the weapons
// whose clips are made by their own code rather than by the shared bank.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "arena/duel_scene.h"
#include "legacy/practice_scene.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/render_device.h"
#include "platform/window/presentation.h"
#include "state/game_manager.h"
#include "support/recording_mixer.h"
#include "support/scratch_stores.h"

namespace {

constexpr int kArenaScene = 1;

class SilentClips : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Random::Seed(5);
        auto mixer = std::make_unique<test_support::RecordingMixer>();
        played_ = mixer->played;
        eng::InstallPresentationSystems(world_, std::make_unique<eng::NullRenderDevice>(), std::move(mixer));
        world_.RegisterScene(kArenaScene, "duel", game::BuildDuelScene);
        game::legacy::RegisterLegacyScenes(world_);
        gm_ = world_.CreateObject("GameManager")->AddComponent<game::GameManager>();
        world_.Frame(0);
        gm_->Mode = 1;
        gm_->TypePl = {3, 3, 3, 3};
        gm_->TeamPl = {0, 1, 2, 3};
        gm_->HealthBar = true;
        gm_->damageMult = 0;  // everyone stays in the fight
    }

    void Play(int scene, int ticks) {
        world_.LoadSceneImmediate(scene);
        world_.RunFixedFrames(ticks);
    }
    // Whether a clip whose name starts with `prefix` was played.
    bool PlayedOne(const std::string& prefix) const {
        return std::any_of(played_->begin(), played_->end(),
                           [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
    }

    test_support::ScratchStores stores_{"silent_clips"};
    eng::World world_;
    game::GameManager* gm_ = nullptr;
    std::shared_ptr<std::vector<std::string>> played_;
};

TEST_F(SilentClips, TheOlderScriptsPlayTheirSoundsWithoutMakingThem) {
    const std::size_t before = eng::AudioClip::madeCount();
    const int scripts = static_cast<int>(game::legacy::Scripts().size());
    ASSERT_GT(scripts, 0);
    for (int i = 0; i < scripts; ++i) Play(game::legacy::practice::kFirstSceneIndex + i, 300);
    const std::array<const char*, 7> own = {"zap", "roar", "jet", "whirr", "chime", "crunch", "boing"};
    EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&](const char* n) { return PlayedOne(n); }))
        << "no script played one of its own sounds";
    EXPECT_EQ(eng::AudioClip::madeCount(), before);
}

TEST_F(SilentClips, BotsWithTheWeaponsThatMakeTheirOwnSoundsPlayWithoutMakingThem) {
    const std::size_t before = eng::AudioClip::madeCount();
    struct Round {
        int map;
        std::array<int, 4> weapons;
    };
    // The potion, the guitar, the scepter, the harp and the magnet, on two arenas.
    const Round rounds[] = {{3, {35, 13, 5, 37}}, {16, {41, 35, 13, 5}}};
    for (const Round& r : rounds) {
        gm_->map = r.map;
        gm_->weaponB = r.weapons[0];
        gm_->weaponR = r.weapons[1];
        gm_->weaponG = r.weapons[2];
        gm_->weaponP = r.weapons[3];
        Play(kArenaScene, 1500);
    }
    for (const char* family : {"potion_", "guitar_", "scepter_", "harp_", "magnet_"})
        EXPECT_TRUE(PlayedOne(family)) << "no " << family << " sound was played";
    EXPECT_EQ(eng::AudioClip::madeCount(), before);
}

}  // namespace
