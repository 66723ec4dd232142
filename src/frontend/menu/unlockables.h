// The shop's side of the home menu: which weapons and head accessories are unlocked, which unlocked
// weapons the arena may draw for "Random", their prices, and the markers drawn over the selection
// grids (a lock with the price, or the pool checkbox). The flags live in the save-game store under
// "weapon", "skin" and "randWeap"; a weapon's flag sits at (number - 1), "Random" using 0, an
// accessory's at (number - 1), accessory 1 being none.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class Graphic;
class Image;
class ScrollRect;
class Scrollbar;
class Text;
}  // namespace eng

namespace game {

class MenuManager;

// Accessories unlocked from the start: flag indexes 0 to this one (0: only "no accessory").
inline constexpr int kUnlockedSkin = 0;
// The price of weapon n in coins (a match pays 1 to 5).
int WeaponPrice(int n);

// The markers' self-removal: a marker is drawn anew at each refresh, and the old one goes when its
// grid is switched off. On the lock marker it also keeps the price's shadow in step.
class UnlockShade : public eng::Behaviour<UnlockShade> {
  public:
    // The price text and its shadow (empty on the pool marker).
    std::array<eng::Ref<eng::Text>, 2> tMesh;

    void RemapReferences(const eng::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class Unlockables : public eng::Behaviour<Unlockables> {
  public:
    // Where a marker sits on its grid item, and its scale.
    static constexpr eng::Vec2 kMarkerAt{-17.5f, -45.88f};

    eng::Ref<MenuManager> menuManag;
    std::vector<bool> weapon, skin, randWeap;
    int numWeapon = 41;
    int unlockedWeapon = 0, unlockedSkin = 0;
    // By flag index.
    std::vector<int> priceWeapon, priceSkin;
    // The marker prototypes (kept switched off; each refresh draws copies): the lock with its
    // price, the pool checkbox, and the mark of a weapon whose family is not in the game yet.
    eng::Ref<eng::GameObject> LockIcon, randomIcon, soonIcon;
    // The item pictures of the four grids, by flag index.
    std::vector<eng::Ref<eng::Graphic>> iconGauche, iconSkinGauche, iconDroite, iconSkinDroite;
    eng::Color lockedCol{0.35f, 0.38f, 0.48f, 1};
    // Price colour: [0] the player cannot afford it, [1] he can.
    std::array<eng::Color, 2> colTextLocked{};
    eng::Ref<eng::ScrollRect> ItemGaucheScrollRect, ItemDroiteScrollRect;
    float posY0 = 1, posY1 = 1;
    int scrollGaucheUpdate = -1, scrollDroiteUpdate = -1;

    // Loads the three flag arrays, with their defaults, grown to numWeapon.
    void CalcStart();
    void SaveWeapon();
    void SaveSkin();
    void SaveRandWeapon();
    void SetWeaponLocksGauche();
    void SetWeaponLocksDroite();
    void SetSkinLocksGauche();
    void SetSkinLocksDroite();
    // The refresh after a purchase on side pl (0 left, 1 right); repeat also redraws the other.
    void AchatWeapon(int pl, bool repeat);
    void AchatSkin(int pl, bool repeat);
    // Put the left (right) grid's scroll back and hold it there for the next 5 moves.
    void set();
    void set2();
    // Toggles the pool flag of the weapon whose checkbox obj was tapped.
    void randWeapSelect(eng::GameObject* obj);

    // A tap on a locked item of side pl: buys it when the coins allow (true), else the wrong sound.
    bool BuyWeapon(int flag, int pl);
    bool BuySkin(int flag, int pl);

    // Flag lookups that treat a missing index as false.
    bool WeaponUnlocked(int flag) const;
    bool SkinUnlocked(int flag) const;

    bool CallMethod(std::string_view method) override;

  protected:
    void Update() override;

  private:
    bool Buy(bool isWeapon, int flag, int pl);
    void DrawWeaponLocks(std::vector<eng::Ref<eng::Graphic>>& icons);
    void DrawSkinLocks(std::vector<eng::Ref<eng::Graphic>>& icons);
    eng::GameObject* Marker(const eng::Ref<eng::GameObject>& prototype, eng::Graphic& picture);
    void Price(eng::GameObject& marker, int price, int coins);
    void Refresh(int pl, bool weapons);
    // The grid object of a side, and the kind it shows (0 colours, 1 weapons, 2 skins).
    eng::GameObject* Grid(int pl) const;
    int KindOf(int pl) const;
    void Restore(int pl);
};

}  // namespace game
