/*
 * Dresses the two preview figures by copying pictures out of the selection grids. A slot number
 * gives the side and, through the game manager, the chosen item; BuildWeapon or BuildSkin then
 * removes the old picture, copies the new one under the body or head, and passes it to SetWeapon
 * or SetSkin for placing. An accessory copy also gets a drawing of its own, kept by an OwnDrawing
 * component that follows the head's colour and cleans up with the picture. The figures and grids
 * belong to MenuSelect and may be absent, in which case that side is skipped.
 */
#include "frontend/menu/selection_previews.h"

#include <string>

#include "fighter/accessories/accessory_drawings.h"
#include "fighter/accessories/accessory_parts.h"
#include "frontend/menu/menu_manager.h"
#include "frontend/menu/menu_select.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"
#include "state/game_manager.h"
#include "weapons/weapon_registry.h"

namespace game::previews {

// clang-format off
const std::array<WeaponPlace, 42> kWeaponPlaces{{
    {3.09f, -9.31f, 1.5025f, 0},         {2.63f, -2.68f, 2.5f, -130.374f},   {3.12f, -2.76f, 2.5f, -114.518f},
    {2.54f, -1.27f, 1.84f, -108.093f},   {2.73f, -1.17f, 1.665f, -71.167f},  {2.731f, -2.433f, 1.9153f, -123.205f},
    {2.75f, -1.36f, 2.5f, 30},           {2.24f, -0.4f, 2.5f, -17.589f},     {2.5f, -0.23f, 1.555f, 0},
    {2.34f, -0.8054f, 1.575979f, -150.174f}, {2.86f, -2.31f, 2.1f, -113.801f}, {1.67f, -4.99f, 1.6948f, 2.447f},
    {2.608f, -1.58f, 1.7605f, -113.986f}, {2.53f, -1.92f, 2.0425f, 56.58f},  {2.63f, -2.61f, 2.5f, -125.319f},
    {2.54f, -0.9f, 1.4375f, -39.858f},   {2.43f, -1, 1.835f, -110.147f},     {2.19f, -2.65f, 2.95f, -139.689f},
    {2.61f, -1.73f, 2.08f, -118.929f},   {2.77f, -2.13f, 2.5f, -161.687f},   {-0.28f, -0.52f, 3.444f, -234.86f},
    {2.92f, -0.51f, 2.5f, -112.623f},    {2.33f, -0.89f, 1.9675f, 0},        {2.45f, -1.04f, 1.836981f, -150.881f},
    {2.53f, -1.98f, 2.5f, -128.091f},    {2.63f, -3.14f, 2.8575f, -124.344f}, {3.29f, -1.27f, 2.5f, -122.385f},
    {2.44f, -2.07f, 2.635f, -172.268f},  {2.52f, -1.06f, 1.47f, 0},          {2.618f, -1.247f, 1.902868f, -109.358f},
    {2.48f, -1.86f, 2.5f, -131.877f},    {2.87f, -2.78f, 2.86572f, -120.602f}, {2.24f, -0.63f, 1.926f, -107.772f},
    {2.55f, -1.39f, 1.072739f, 19.284f}, {2.54f, -2.35f, 2.5f, 54.474f},     {2.9f, -1.43f, 1.654144f, -50.046f},
    {2.654f, -1.898f, 2.5f, -122.396f},  {2.86f, -1.12f, 2.0025f, -50.801f}, {2.56f, -1.82f, 2.5f, -122.298f},
    {2.57f, -2.2f, 2.5f, 6.864f},        {2.35f, -0.78f, 1.722f, 0},         {2.57f, -1.98f, 2.1f, -132.869f},
}};
// clang-format on

namespace {
// The weapon numbers worn as a pair, which need a second picture on the other side of the body.
constexpr int kGloves = 9, kBoots = 11, kBlades = 40;

eng::GameObject* Body(MenuSelect& ms, bool left) {
    return (left ? ms.corps1 : ms.corps2).get();
}
eng::GameObject* Head(MenuSelect& ms, bool left) {
    return (left ? ms.tete1 : ms.tete2).get();
}
// Picture `which` (0 weapon, 1 accessory) of grid item n of a side, or null.
eng::GameObject* ItemPicture(MenuSelect& ms, bool left, int n, int which) {
    eng::GameObject* tab = (left ? ms.tab1 : ms.tab2).get();
    if (!tab || n < 0 || n >= tab->transform().childCount()) return nullptr;
    eng::Transform* item = tab->transform().GetChild(n);
    // The weapon picture needs one child on the item and the accessory picture two, so an item
    // with fewer children yields null.
    if (item->childCount() <= which) return nullptr;
    return item->GetChild(which)->gameObject();
}
// Brings a grid picture down to the units of the figure: a picture at scale 50 divided by 20
// becomes 2.5. This scale lasts just where no table entry replaces it afterwards.
eng::GameObject* Copy(eng::World& w, eng::GameObject& picture, eng::GameObject& under, float divide) {
    eng::GameObject* copy = w.Instantiate(&picture, &under);
    if (!copy) return nullptr;
    copy->transform().SetLocalScale(picture.transform().localScale() * (1 / divide));
    return copy;
}

// The preview's own drawing, which goes with its picture, and the parts of it that take the
// head's colour (and its shaded tint) as a worn accessory's do.
class OwnDrawing : public eng::Behaviour<OwnDrawing> {
  public:
    eng::Ref<eng::GameObject> drawing;
    eng::Ref<eng::Image> head;
    std::array<eng::Ref<eng::SpriteRenderer>, 2> coloured;
    eng::Ref<eng::SpriteRenderer> shaded;

  protected:
    // Runs each frame so that a new paint colour reaches the accessory without rebuilding it.
    // Until head is set, the parts keep the colours they were drawn with.
    void Update() override {
        const eng::Image* h = head.get();
        if (!h) return;
        for (auto& part : coloured)
            if (part) part->color = h->color;
        if (shaded) shaded->color = ShadeColor(h->color);
    }
    // The drawing is created in the world and not as a child of the picture, so it would outlive
    // the picture unless it is destroyed here.
    void OnDestroy() override {
        if (drawing) world().Destroy(drawing.get());
    }
};
}  // namespace

// Leaves place untouched when it returns false. The x of the first picture changes sign, and for
// the gloves the rotation too: 2.34 and -150.174 in the table become -2.34 and 150.174.
bool SecondPicture(int n, WeaponPlace& place) {
    switch (n) {
        case kGloves:
            place = {-2.34f, -0.8054f, 1.575979f, 150.174f};
            return true;
        case kBoots:
            place = {-1.67f, -4.99f, 1.6948f, 2.447f};
            return true;
        case kBlades:
            place = {-2.35f, -0.78f, 1.722f, 0};
            return true;
        default:
            return false;
    }
}

// Number 0 passes before the lookup because it stands for a random choice and needs no template.
bool WeaponBuilt(int n) {
    return n == 0 || !WeaponTemplateName(n).empty();
}

// Replaces position, scale and rotation together, so the scale set by Copy does not survive it.
void setObjDimension(eng::GameObject& obj, float x, float y, float size, float rot) {
    obj.transform().SetLocalPosition({x, y, 0});
    obj.transform().SetLocalScale({size, size, 0});
    obj.transform().SetLocalRotation(rot);
}

void SetWeapon(MenuSelect& ms, eng::GameObject& arme, int num, int player) {
    if (num < 0 || num >= static_cast<int>(kWeaponPlaces.size())) {
        eng::Log::Info("Error");
        arme.SetActive(true);
        return;
    }
    const WeaponPlace& p = kWeaponPlaces[static_cast<std::size_t>(num)];
    WeaponPlace second{};
    // The twin is a copy of the picture itself and goes under the same body as a second child,
    // which is why BuildWeapon clears up to two children.
    if (SecondPicture(num, second)) {
        eng::GameObject* body = Body(ms, player == 1);
        if (eng::GameObject* copy = body ? ms.world().Instantiate(&arme, body) : nullptr) {
            setObjDimension(*copy, second.x, second.y, second.scale, second.rotation);
            copy->SetActive(true);
        }
    }
    setObjDimension(arme, p.x, p.y, p.scale, p.rotation);
    arme.SetActive(true);
}

void SetSkin(eng::GameObject& skin, int num) {
    // Only the listed numbers move: the others keep the copy's placement.
    accessories::Place(skin, num);
    // The preview wears a drawing of its own: without the grid's grey head, with the first part
    // moved as on a fighter's head (accessories 5 and 6), and in the head's colour where a worn one
    // takes it.
    auto* picture = skin.GetComponent<eng::SpritePicture>();
    // A picture without a drawing keeps what it has and gets no OwnDrawing, so it does not follow
    // the head's colour.
    if (!picture || !picture->drawing) return;
    eng::World& w = skin.world();
    eng::GameObject* own = w.CreateObject("Preview accessory " + std::to_string(num));
    const accessories::Drawing d = accessories::Draw(w, *own, num);
    accessories::Place(*own, num);
    // The picture already carries a position and scale, so those of the drawing return to neutral;
    // otherwise they would count twice.
    own->transform().SetLocalPosition({});
    own->transform().SetLocalScale({1, 1, 1});
    own->SetActive(false);
    // Just this copy is pointed at the new drawing; the grid item keeps its own.
    picture->drawing = own;
    auto* keep = skin.AddComponent<OwnDrawing>();
    keep->drawing = own;
    // These references let Update recolour the parts. BuildSkin supplies the head to follow.
    keep->coloured = {d.coloured, d.coloured2};
    keep->shaded = d.shaded;
}

void BuildWeapon(MenuSelect& ms, bool left, int n) {
    eng::GameObject* body = Body(ms, left);
    if (!body) return;
    eng::Transform& b = body->transform();
    // Removes the earlier weapon and its possible twin, so the body's first two children are
    // reserved for them. Counting down keeps the lower index valid after a removal. This comes
    // before the lookup, so a number without a picture leaves the hands empty.
    for (int i = std::min(b.childCount(), 2) - 1; i >= 0; --i)
        ms.world().Destroy(b.GetChild(i)->gameObject());
    eng::GameObject* picture = ItemPicture(ms, left, n, 0);
    if (!picture) {
        eng::Log::Info("No grid picture for weapon " + std::to_string(n));
        return;
    }
    if (eng::GameObject* copy = Copy(ms.world(), *picture, *body, kWeaponGridScale))
        SetWeapon(ms, *copy, n, left ? 1 : 0);
}

void BuildSkin(MenuSelect& ms, bool left, int n) {
    eng::GameObject* head = Head(ms, left);
    if (!head) return;
    // The old accessory goes before the number is examined, which is how choosing none ends with a
    // bare head.
    if (head->transform().childCount() > 0) ms.world().Destroy(head->transform().GetChild(0)->gameObject());
    if (n == accessories::kNone) return;
    // Numbers outside the accessory range become null here and take the same logged exit as a
    // missing grid item.
    eng::GameObject* picture =
        n > accessories::kNone && n <= accessories::kLast ? ItemPicture(ms, left, n, 1) : nullptr;
    if (!picture) {
        eng::Log::Info("No grid picture for accessory " + std::to_string(n));
        return;
    }
    if (eng::GameObject* copy = Copy(ms.world(), *picture, *head, kSkinGridScale)) {
        SetSkin(*copy, n);
        const MenuManager* m = ms.menuManag.get();
        const auto& sprites = left ? m->spritePerso1 : m->spritePerso2;
        // Has to follow SetSkin, which adds the component. The first sprite of the side is the
        // image whose colour the accessory copies.
        if (auto* own = copy->GetComponent<OwnDrawing>(); own && !sprites.empty()) own->head = sprites[0];
        copy->SetActive(true);
    }
}

// Even slots go left and odd ones right. Each side has one figure, so building slot 2 replaces
// what slot 0 showed.
void InstanteSkin(MenuSelect& ms, int slot) {
    GameManager* gm = ms.menuManag && ms.menuManag->Gmanaj ? ms.menuManag->Gmanaj.get() : nullptr;
    if (gm) BuildSkin(ms, slot % 2 == 0, gm->AccessoryOf(slot));
}

void InstanteWeapon(MenuSelect& ms, int slot) {
    GameManager* gm = ms.menuManag && ms.menuManag->Gmanaj ? ms.menuManag->Gmanaj.get() : nullptr;
    if (gm) BuildWeapon(ms, slot % 2 == 0, gm->WeaponOf(slot));
}

// Fills both figures first and paints afterwards; the order is harmless to the accessories because
// OwnDrawing reads the head's colour each frame. Just the first character of each colour string is
// passed on, or a space if it is empty.
void inst(MenuSelect& ms) {
    InstanteSkin(ms, 0);
    InstanteWeapon(ms, 0);
    InstanteSkin(ms, 1);
    InstanteWeapon(ms, 1);
    if (MenuManager* m = ms.menuManag.get()) {
        m->setcolorIcon(ms.col_2.empty() ? ' ' : ms.col_2[0], 1);
        m->setcolorIcon(ms.col_1.empty() ? ' ' : ms.col_1[0], 0);
    }
}

}  // namespace game::previews
