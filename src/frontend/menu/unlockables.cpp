/*
 * Keeps the flags for owned weapons, owned accessories and the random pool, and draws them onto
 * the selection grids as markers. CalcStart has to load the flags first, since a flag outside its
 * array reads as false. A purchase runs from Buy through AchatWeapon or AchatSkin, which store the
 * flags and call Refresh for the buyer's side and then for the other side if its grid is open.
 * Refresh makes the old markers remove themselves and draws new ones, while Update holds the
 * scroll position for some frames. Weapon flags are indexed by weapon number minus 1.
 */
#include "frontend/menu/unlockables.h"

#include <string>

#include "frontend/menu/menu_manager.h"
#include "frontend/menu/menu_select.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "state/game_manager.h"
#include "weapons/weapon_registry.h"

namespace game {

namespace {
// Start value of the countdown in Update. It runs down past 0, so 5 allows six corrections.
constexpr int kForcedRestores = 5;
constexpr float kMarkerScale = 1;
constexpr float kClickVolume = 0.4f;

// A stored array grown to n elements, the added ones `fill`.
std::vector<bool> Grown(std::vector<bool> v, int n, bool fill) {
    // Lets an older, shorter save meet a longer list: 38 stored flags with n = 41 gain three of
    // the fill value. A longer array is never cut.
    if (static_cast<int>(v.size()) < n) v.resize(static_cast<std::size_t>(n), fill);
    return v;
}
// The last index is included: n = 5 and last = 1 give two true flags and three false ones. With
// last = -1 none is true, and a negative n gives an empty array.
std::vector<bool> FirstOnes(int n, int last) {
    std::vector<bool> v(static_cast<std::size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = i <= last;
    return v;
}
bool At(const std::vector<bool>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) && v[static_cast<std::size_t>(i)];
}
// An index without an entry costs 0.
int PriceAt(const std::vector<int>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0;
}
}  // namespace

int WeaponPrice(int n) {
    // By weapon number - 1: the plain hand weapons cheapest, the ones that shoot or do tricks dearest.
    static constexpr int kPrices[41] = {1, 2, 3, 3, 4, 2, 3, 3, 2, 2,  // sword .. ice cream
                                        2, 2, 4, 2, 3, 4, 3, 3, 2, 3,  // boots .. lance
                                        5, 3, 3, 2, 4, 5, 3, 3, 4, 3,  // sniper .. paintbrush
                                        3, 5, 4, 2, 3, 4, 4, 2, 4, 3,  // battle axe .. blades
                                        5};                            // magnet
    // Number 1 reads the first entry and 41 the last; 0 and numbers beyond the table cost nothing.
    return n >= 1 && n <= 41 ? kPrices[n - 1] : 0;
}

// ---- UnlockShade ----

void UnlockShade::OnEnable() {
    // Element 0 is the visible price and element 1 its shadow, which must show the same text.
    eng::Text* price = tMesh[0].get();
    eng::Text* shadow = tMesh[1].get();
    if (price && shadow) shadow->text = price->text;
}

// After cloning, the references have to lead to the clone's own texts; otherwise Price would write
// on the prototype.
void UnlockShade::RemapReferences(const eng::CloneMap& map) {
    map.All(tMesh);
}

// A marker removes itself as soon as it or a parent is switched off. Refresh relies on this to
// clear a grid, and it means a marker cannot be hidden and shown again: it has to be drawn anew.
void UnlockShade::OnDisable() {
    world().Destroy(gameObject());
}

// ---- Loading and storing ----

void Unlockables::CalcStart() {
    // The first flags, up to the unlocked index, are the default for a player with nothing stored.
    // Weapons added later start locked, but their pool flags start true, so that they join the
    // random pool once bought.
    weapon =
        Grown(eng::SaveGame::LoadBools("weapon", FirstOnes(numWeapon, unlockedWeapon)), numWeapon, false);
    skin = Grown(eng::SaveGame::LoadBools("skin", FirstOnes(numWeapon, unlockedSkin)), numWeapon, false);
    randWeap = Grown(
        eng::SaveGame::LoadBools("randWeap", std::vector<bool>(static_cast<std::size_t>(numWeapon), true)),
        numWeapon, true);
}

void Unlockables::SaveWeapon() {
    eng::SaveGame::SaveBools("weapon", weapon);
}
void Unlockables::SaveSkin() {
    eng::SaveGame::SaveBools("skin", skin);
}
void Unlockables::SaveRandWeapon() {
    eng::SaveGame::SaveBools("randWeap", randWeap);
}

bool Unlockables::WeaponUnlocked(int flag) const {
    return At(weapon, flag);
}
bool Unlockables::SkinUnlocked(int flag) const {
    return At(skin, flag);
}

// ---- Markers ----

eng::GameObject* Unlockables::Marker(const eng::Ref<eng::GameObject>& prototype, eng::Graphic& picture) {
    // The clone goes under the picture's parent, the grid item, which is where randWeapSelect
    // later looks for ItemInfo. It takes the prototype's name back, and callers switch it on once
    // it is filled in. The result is null if the prototype or the parent is missing.
    eng::GameObject* proto = prototype.get();
    eng::Transform* parent = picture.transform().parent();
    if (!proto || !parent) return nullptr;
    eng::GameObject* m = world().Instantiate(proto, parent->gameObject());
    if (!m) return nullptr;
    m->SetName(proto->name());
    if (auto* rt = m->GetComponent<eng::RectTransform>()) rt->SetAnchoredPosition(kMarkerAt);
    m->transform().SetLocalScale({kMarkerScale, kMarkerScale, 1});
    return m;
}

void Unlockables::Price(eng::GameObject& marker, int price, int coins) {
    auto* shade = marker.GetComponent<UnlockShade>();
    eng::Text* text = shade ? shade->tMesh[0].get() : nullptr;
    if (!text) return;
    text->text = std::to_string(price);
    // Colour 0 means too expensive and 1 affordable: at price 3, a player with 2 coins sees colour
    // 0 and one with 3 sees colour 1.
    text->color = colTextLocked[coins < price ? 0 : 1];
    if (eng::Text* shadow = shade->tMesh[1].get()) shadow->text = text->text;
}

// Icon k belongs to weapon k + 1. The test for a missing template comes first, so such a weapon
// gets the soon marker even if its flag says unlocked.
void Unlockables::DrawWeaponLocks(std::vector<eng::Ref<eng::Graphic>>& icons) {
    const int coins = menuManag && menuManag->Gmanaj ? menuManag->Gmanaj->coins : 0;
    for (std::size_t k = 0; k < icons.size(); ++k) {
        eng::Graphic* picture = icons[k].get();
        if (!picture) continue;
        const int flag = static_cast<int>(k);
        if (WeaponTemplateName(flag + 1).empty()) {
            // Not in the game yet: neither price nor pool, a mark that goes once its family lands.
            picture->color = lockedCol;
            if (eng::GameObject* m = Marker(soonIcon, *picture)) m->SetActive(true);
        } else if (WeaponUnlocked(flag)) {
            picture->color = eng::Color::White();
            if (eng::GameObject* m = Marker(randomIcon, *picture)) {
                // Children 2 and 3 are the marks for in and out of the pool; exactly one of them
                // is on.
                m->transform().GetChild(2)->gameObject()->SetActive(At(randWeap, flag));
                m->transform().GetChild(3)->gameObject()->SetActive(!At(randWeap, flag));
                if (auto* box = m->GetComponent<eng::Button>()) {
                    // The listener holds references instead of raw pointers, because either object
                    // may be gone by the time of the click. It passes child 2, from which
                    // randWeapSelect climbs to the marker and the item.
                    eng::Ref<Unlockables> self(this);
                    eng::Ref<eng::GameObject> hit(m->transform().GetChild(2)->gameObject());
                    box->listeners.push_back([self, hit] {
                        if (self && hit) self->randWeapSelect(hit.get());
                    });
                }
                m->SetActive(true);
            }
        } else {
            picture->color = lockedCol;
            if (eng::GameObject* m = Marker(LockIcon, *picture)) {
                Price(*m, PriceAt(priceWeapon, flag), coins);
                m->SetActive(true);
            }
        }
    }
}

void Unlockables::DrawSkinLocks(std::vector<eng::Ref<eng::Graphic>>& icons) {
    const int coins = menuManag && menuManag->Gmanaj ? menuManag->Gmanaj->coins : 0;
    // Entry 0 never gets a lock. Unlike the weapons, the pictures keep their colour here, locked
    // or not.
    for (std::size_t k = 1; k < icons.size(); ++k) {
        eng::Graphic* picture = icons[k].get();
        const int flag = static_cast<int>(k);
        if (!picture || SkinUnlocked(flag)) continue;
        if (eng::GameObject* m = Marker(LockIcon, *picture)) {
            Price(*m, PriceAt(priceSkin, flag), coins);
            m->SetActive(true);
        }
    }
}

void Unlockables::SetWeaponLocksGauche() {
    DrawWeaponLocks(iconGauche);
}
void Unlockables::SetWeaponLocksDroite() {
    DrawWeaponLocks(iconDroite);
}
void Unlockables::SetSkinLocksGauche() {
    DrawSkinLocks(iconSkinGauche);
}
void Unlockables::SetSkinLocksDroite() {
    DrawSkinLocks(iconSkinDroite);
}

// ---- Refreshes ----

eng::GameObject* Unlockables::Grid(int pl) const {
    if (!menuManag) return nullptr;
    // Side 0 is the left one, whose fields end in 1 here and in KindOf; the right side has the
    // plain names.
    return (pl == 0 ? menuManag->Items1 : menuManag->Items).get();
}

// The callers read 1 as weapons and 2 as accessories; -1 matches neither, so nothing is refreshed
// without a menu.
int Unlockables::KindOf(int pl) const {
    const MenuSelect* ms = menuManag ? menuManag->selectObject.get() : nullptr;
    if (!ms) return -1;
    return pl == 0 ? ms->SelectionType1 : ms->SelectionType;
}

void Unlockables::Refresh(int pl, bool weapons) {
    eng::ScrollRect* view = (pl == 0 ? ItemGaucheScrollRect : ItemDroiteScrollRect).get();
    float& pos = pl == 0 ? posY0 : posY1;
    // Read before anything is switched off, because set or set2 returns the view to this position
    // at the end.
    if (view) pos = view->verticalNormalizedPosition();
    // The items' container goes off and on again (not the grid's frame, whose tab would scroll it
    // back to the top): the old markers remove themselves.
    const MenuSelect* ms = menuManag ? menuManag->selectObject.get() : nullptr;
    eng::GameObject* items = ms ? (pl == 0 ? ms->tab1 : ms->tab2).get() : nullptr;
    // Must come before the drawing: markers drawn earlier would be destroyed together with the old
    // ones.
    if (items) items->SetActive(false);
    if (weapons)
        DrawWeaponLocks(pl == 0 ? iconGauche : iconDroite);
    else
        DrawSkinLocks(pl == 0 ? iconSkinGauche : iconSkinDroite);
    if (items) items->SetActive(true);
    if (pl == 0)
        set();
    else
        set2();
}

// With repeat, the other side is redrawn too if its grid is open, as the coins spent change its
// price colours. The nested calls pass false, which stops the two sides from refreshing each other
// endlessly.
void Unlockables::AchatWeapon(int pl, bool repeat) {
    SaveWeapon();
    Refresh(pl, true);
    if (!repeat) return;
    const int other = pl == 0 ? 1 : 0;
    eng::GameObject* grid = Grid(other);
    if (!grid || !grid->activeInHierarchy()) return;
    const char* side = other == 0 ? "gauche" : "droite";
    if (KindOf(other) == 1) {
        eng::Log::Info(std::string("Set weap ") + side + " locks");
        Refresh(other, true);
    } else if (KindOf(other) == 2) {
        eng::Log::Info(std::string("Set skin ") + side + " locks");
        AchatSkin(other, false);
    }
}

// Counterpart of AchatWeapon for accessories, with the same use of repeat to end the exchange
// between the sides.
void Unlockables::AchatSkin(int pl, bool repeat) {
    SaveSkin();
    Refresh(pl, false);
    if (pl == 0) {
        eng::Log::Info("1_value scroll = " + std::to_string(posY0));
        eng::UiSystem::Of(world()).Layout(world());
    }
    if (!repeat) return;
    const int other = pl == 0 ? 1 : 0;
    eng::GameObject* grid = Grid(other);
    if (!grid || !grid->activeInHierarchy()) return;
    const char* side = other == 0 ? "gauche" : "droite";
    if (KindOf(other) == 2) {
        eng::Log::Info(std::string("Set skin ") + side + " locks");
        AchatSkin(other, false);
    } else if (KindOf(other) == 1) {
        eng::Log::Info(std::string("Set weap ") + side + " locks");
        AchatWeapon(other, false);
    }
}

// Restores the left view at once and renews the allowance for corrections in later frames, when
// layout may still move it.
void Unlockables::set() {
    Restore(0);
    scrollGaucheUpdate = kForcedRestores;
}

void Unlockables::set2() {
    Restore(1);
    scrollDroiteUpdate = kForcedRestores;
}

void Unlockables::Restore(int pl) {
    eng::ScrollRect* view = (pl == 0 ? ItemGaucheScrollRect : ItemDroiteScrollRect).get();
    if (!view) return;
    // The position is a fraction of the scrollable height, so the layout has to be current before
    // it is applied.
    eng::UiSystem::Of(world()).Layout(world());
    view->SetVerticalNormalizedPosition(pl == 0 ? posY0 : posY1);
}

void Unlockables::Update() {
    // A scroll view has no move events of its own: a frame in which it moved counts as one.
    for (int pl = 0; pl < 2; ++pl) {
        int& left = pl == 0 ? scrollGaucheUpdate : scrollDroiteUpdate;
        eng::ScrollRect* view = (pl == 0 ? ItemGaucheScrollRect : ItemDroiteScrollRect).get();
        // A hidden view is skipped without using up its allowance, so the corrections wait until
        // it is visible.
        if (left < 0 || !view || !view->gameObject()->activeInHierarchy()) continue;
        const float want = pl == 0 ? posY0 : posY1;
        // A view already in place costs nothing; the count drops just in frames where a correction
        // is made.
        if (view->verticalNormalizedPosition() == want) continue;
        --left;
        Restore(pl);
    }
}

// ---- Purchases and the pool ----

bool Unlockables::Buy(bool isWeapon, int flag, int pl) {
    MenuManager* m = menuManag.get();
    GameManager* gm = m ? m->Gmanaj.get() : nullptr;
    if (!gm) return false;
    const int price = PriceAt(isWeapon ? priceWeapon : priceSkin, flag);
    std::vector<bool>& flags = isWeapon ? weapon : skin;
    // Checked before the coins are touched, so a bad flag costs nothing.
    if (flag < 0 || flag >= static_cast<int>(flags.size())) return false;
    if (gm->coins < price) {
        eng::Log::Info(isWeapon ? "arme trop chere" : "skin trop chere");
        m->Play(m->wrongSound);
        return false;
    }
    eng::Log::Info(isWeapon ? "achat arme" : "achat skin");
    // The coins go down before the grids are redrawn, because the price colours read them: paying
    // 3 out of 5 leaves 2, and another item at 3 then shows as too expensive.
    gm->coins -= price;
    eng::Preferences::SetInt("coin", gm->coins);
    flags[static_cast<std::size_t>(flag)] = true;
    if (isWeapon)
        AchatWeapon(pl, true);
    else
        AchatSkin(pl, true);
    // The unlock is in the save-game store already: the coins it cost go to disk with it.
    eng::Preferences::Save();
    m->showGold();
    m->Play(m->Coin, kClickVolume);
    return true;
}

bool Unlockables::BuyWeapon(int flag, int pl) {
    return Buy(true, flag, pl);
}
bool Unlockables::BuySkin(int flag, int pl) {
    return Buy(false, flag, pl);
}

// Takes the pool mark inside a marker and climbs two parents to the item that knows the weapon
// number; a missing link ends the call without a change.
void Unlockables::randWeapSelect(eng::GameObject* obj) {
    eng::Transform* marker = obj ? obj->transform().parent() : nullptr;
    eng::Transform* item = marker ? marker->parent() : nullptr;
    const ItemInfo* info = item ? item->gameObject()->GetComponent<ItemInfo>() : nullptr;
    if (!info) return;
    // Converts the number to its flag index, so weapon 7 toggles flag 6.
    const int flag = std::max(0, info->num - 1);
    if (flag >= static_cast<int>(randWeap.size())) return;
    eng::Log::Info(std::to_string(flag));
    const bool now = !randWeap[static_cast<std::size_t>(flag)];
    randWeap[static_cast<std::size_t>(flag)] = now;
    // Flips the two marks in place, so the clicked grid keeps its markers and its scroll position
    // without a refresh.
    marker->GetChild(2)->gameObject()->SetActive(now);
    marker->GetChild(3)->gameObject()->SetActive(!now);
    SaveRandWeapon();
    if (menuManag) menuManag->Play(menuManag->clickSound1, kClickVolume);
    const bool right = !info->player1;
    eng::Log::Info(right ? "1" : "2");
    // The other side may show the same weapon, so its grid is redrawn, but just when it is open on
    // weapons.
    const int other = right ? 0 : 1;
    eng::GameObject* grid = Grid(other);
    if (grid && grid->activeInHierarchy() && KindOf(other) == 1) Refresh(other, true);
}

// Lists methods without arguments; purchases need a flag and a side and are called directly.
bool Unlockables::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"CalcStart", &Unlockables::CalcStart},
                          {"SaveWeapon", &Unlockables::SaveWeapon},
                          {"SaveSkin", &Unlockables::SaveSkin},
                          {"SaveRandWeapon", &Unlockables::SaveRandWeapon},
                          {"set", &Unlockables::set},
                          {"set2", &Unlockables::set2}});
}

}  // namespace game
