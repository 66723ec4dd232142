// The persistent game state: the match set-up written by the home menu, the match rules,
// volumes, progress, and the consent and advertising flags. It lives on the home menu's object
// "GameManager"; the first one survives scene loads and later copies destroy themselves.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/object.h"

namespace game {

class GameManager : public eng::Behaviour<GameManager> {
  public:
    // The surviving game state (null before the home menu's object was created).
    static eng::Ref<GameManager> instance;

    int exp = 0;
    int level = 0;
    int coins = 0;
    std::array<int, 4> TeamPl{0, 1, 2, 3};
    std::array<int, 4> TypePl{0, 1, -1, -1};
    std::array<int, 4> VictoryPl{0, 0, 0, 0};
    int nombreParty = 0;
    int Outline1 = 0, Outline2 = 0, Outline3 = 0, Outline4 = 0;
    float VolumeMusic = 0;
    float VolumeSoundEffect = 0;
    std::string color4, color3, color2, color1;
    int player1Skin = 0, player2Skin = 0, player3Skin = 0, player4Skin = 0;
    int weaponB = 0, weaponR = 0, weaponG = 0, weaponP = 0;
    int AccesorieB = 0, AccesorieR = 0, AccesorieG = 0, AccesorieP = 0;
    bool Survival = false;
    int Mode = -1;
    bool HealthBar = false;
    int map = 21;
    int mapSurvival = -1;
    bool TwoPlayerSurvival = false;
    bool LeftUser = false;
    bool RandomSameWeapon = false;
    bool IsEuropean = false;
    bool ActiveAd = false;
    bool BlueVerrou = false;
    bool EnergyShield = true;
    bool Damage = false;
    bool Gravity = true;
    int Param = 0;
    float damageMult = 0;
    float jumpTime = 0;
    float jumpForce = 0;
    bool bulletColWall = false;
    bool fupd = false;

    // Names of the home menu's clips (played by the menu through its own source).
    std::string wrongSound = "wrong", clickSound = "click", ButtonPress1 = "press1";

    void GetParam();
    void SaveParam();
    void AffichageGdp();
    void activateAd();
    void DesactiveGdpr();
    void desactivateSkin();

    // Packs and unpacks the four rules of "param".
    static int PackRules(bool bulletColWall, bool damage, bool energyShield, bool gravity);
    void UnpackRules(int value);

    // Per-slot access to the fields named by slot letter (B, R, G, P) or number (1..4).
    int& WeaponOf(int slot);
    int& AccessoryOf(int slot);
    int& OutlineOf(int slot);
    std::string& ColorOf(int slot);

    // Assigns a field by its name, as the batch mode's --set does. False (and the reason in
    // error) for an unknown field, a value of the wrong kind or one outside the field's range.
    bool SetField(std::string_view field, std::string_view value, std::string& error);

    // The values a field may hold (an array field: each of its entries), the same for the stored
    // settings, which fall back to their default outside it, and for --set, which refuses the
    // value. Nothing for a field that takes any value of its kind.
    struct Range {
        double lo, hi;
    };
    static std::optional<Range> RangeOf(std::string_view field);

    // The consent question's languages.
    static bool IsConsentLanguage(std::string_view language);

    bool CallMethod(std::string_view method) override;

  protected:
    void Awake() override;
};

// Defaults of a first start.
namespace defaults {
inline constexpr const char* kColors[4] = {"99999999999", "55555555555", "77777777777", "bbbbbbbbbbb"};
inline constexpr std::array<int, 4> kType{0, 1, -1, -1};
inline constexpr std::array<int, 4> kTeam{0, 1, 2, 3};
inline constexpr int kParam = 1;
inline constexpr float kDamageMult = 1;
inline constexpr float kJumpTime = 30;
inline constexpr float kJumpForce = 175;
inline constexpr float kMusic = 0.1f;
inline constexpr float kSoundEffect = 0.125f;
// The highest weapon number the arena builds (0 is the random weapon; the menu offers 1 to 41,
// the later ones are reached by --set and the boss fight; the weapon table checks it), and the
// highest map number: the built-in arenas 0 to 41, then the saved maps "01" to "99".
inline constexpr int kLastWeapon = 46;
inline constexpr int kLastMap = 41 + 99;
}  // namespace defaults

// The stored integer under key, or the default, with a warning, when it lies outside lo..hi.
int StoredInt(std::string_view key, int defaultValue, int lo, int hi);

// The component whose InitAd starts the ad network (the ad glue implements it).
class AdNetworkStarter {
  public:
    virtual ~AdNetworkStarter() = default;
    virtual void InitAd() = 0;
};

// The component that shows the rewarded video of a lost survival run (the ad glue implements it).
// Found like AdNetworkStarter, among every component of the world, active or not.
class RewardedVideoShower {
  public:
    virtual ~RewardedVideoShower() = default;
    virtual void ShowRewardVideo() = 0;
};

// The first component implementing `RewardedVideoShower`, or nullptr when there is no ad glue.
RewardedVideoShower* FindRewardedVideoShower(eng::World& world);

}  // namespace game
