#include "editor/maps/tile_templates.h"

#include "arena/objects/blink_block.h"
#include "arena/objects/small.h"
#include "editor/maps/adapt_sprite.h"
#include "editor/maps/movible_object.h"
#include "editor/maps/tile.h"
#include "editor/maps/tile_pictures.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"

namespace game {

namespace {

// ---- Authored values ----

// A block: one unit square at scale 1, its picture a cell repeated over it.
struct BlockDef {
    int id = 0;
    const char* tag = "sol";
    int layer = layers::kMap;
    CellDef cell;
};

// Muted colours, so that the saturated team colours of the fighters stand out on any block.
constexpr BlockDef kGround{.id = 0, .cell = {.fill = eng::Color::Rgb8(86, 92, 112)}};
constexpr BlockDef kFalling{.id = 1,
                            .cell = {.fill = eng::Color::Rgb8(210, 160, 98), .mark = CellMark::Crack}};
constexpr BlockDef kBouncy{
    .id = 2, .cell = {.fill = eng::Color::Rgb8(250, 204, 70), .mark = CellMark::Coils, .cornerPx = 14}};
constexpr BlockDef kDynamic{.id = 3,
                            .cell = {.fill = eng::Color::Rgb8(160, 110, 66), .mark = CellMark::Crate}};
constexpr BlockDef kBlinking{.id = 4,
                             .cell = {.fill = eng::Color::Rgb8(104, 196, 214), .mark = CellMark::Shine}};
constexpr BlockDef kShrinking{.id = 5,
                              .cell = {.fill = eng::Color::Rgb8(234, 150, 180), .mark = CellMark::Diamond}};
constexpr BlockDef kWall{
    .id = 6,
    .tag = "mur",
    .cell = {.fill = eng::Color::Rgb8(122, 108, 122), .mark = CellMark::Bricks, .cornerPx = 1}};
// A steel grating of half-unit plates.
constexpr BlockDef kHook{.id = 7,
                         .layer = layers::kHook,
                         .cell = {.fill = eng::Color::Rgb8(156, 168, 184),
                                  .mark = CellMark::Rivet,
                                  .size = {0.5f, 0.5f},
                                  .cornerPx = 2,
                                  .rimPx = 2}};

// A moving platform: a slab that travels out for a while, back as long, then rests.
struct PlatformDef {
    int id = 8;
    eng::Vec2 size{3, 0.5f};
    eng::Color color = eng::Color::Rgb8(236, 170, 64);
    eng::Vec2 velocity{3, 0};  // units per second along the tile's axes, out; back is the opposite
    int travelTicks = 150;     // each way
    int pauseTicks = 50;
};
constexpr PlatformDef kAcross{};
constexpr PlatformDef kUp{.id = 9, .color = eng::Color::Rgb8(226, 132, 72), .velocity = {0, 2}};

// A plank on a hinge at its centre, tilting under weight.
struct HingeDef {
    int id = 10;
    eng::Vec2 size{4, 0.4f};
    eng::Color color = eng::Color::Rgb8(168, 116, 70);
    eng::Color bolt = eng::Color::Rgb8(60, 62, 76);
    float boltDiameter = 0.3f;
    float maxTilt = 35;  // degrees each way
};
constexpr HingeDef kHinge{};

constexpr float kObjectOutline = 0.06f;

// ---- Builders ----

std::string NameOf(int id) {
    return std::string(kTileTemplates[static_cast<std::size_t>(id)]);
}

// The tile component and the editor's selection overlay, a size x size box over the tile.
Tile* MakeTile(eng::GameObject* o, int id, eng::Vec2 size) {
    auto* tile = o->AddComponent<Tile>();
    tile->tileData->id = id;
    auto* overlay = o->AddComponent<eng::SpriteRenderer>();
    overlay->sprite = eng::Sprite::Box(size);
    overlay->sortingOrder = kTileOverlayOrder;
    overlay->SetEnabled(false);
    return tile;
}

eng::GameObject* BuildBlock(eng::World& w, const BlockDef& d, const std::shared_ptr<eng::Texture2D>& cell) {
    auto* o = w.CreateObject(NameOf(d.id));
    o->SetTag(d.tag);
    o->SetLayer(d.layer);
    auto* rb = o->AddComponent<eng::Rigidbody2D>();
    rb->SetBodyType(eng::BodyType::Static);
    auto* bc = o->AddComponent<eng::BoxCollider2D>();  // one unit, stretched by the tile's scale
    Tile* tile = MakeTile(o, d.id, {1, 1});
    tile->rb = rb;
    tile->bc = bc;

    auto* picture = w.CreateObject("Picture", o);
    picture->SetLayer(d.layer);
    auto* sp = picture->AddComponent<eng::SpriteRenderer>();
    sp->sprite = eng::Sprite::FromTexture(cell, kTilePixelsPerUnit);
    sp->drawMode = eng::SpriteDrawMode::Tiled;
    sp->size = {1, 1};  // the collider's size: the pattern covers the block exactly
    auto* adapt = picture->AddComponent<adaptSprite>();
    adapt->sprite = sp;
    adapt->parent = o;
    tile->sp = sp;
    return o;
}

eng::GameObject* BuildBlinking(eng::World& w, const std::shared_ptr<eng::Texture2D>& cell) {
    eng::GameObject* o = BuildBlock(w, kBlinking, cell);
    Tile* tile = o->GetComponent<Tile>();
    auto* bb = o->AddComponent<blinkBlock>();
    bb->sp = tile->sp;
    bb->bc = tile->bc;
    bb->SetEnabled(false);  // a test run or a match switches it on
    tile->bb = bb;
    return o;
}

eng::GameObject* BuildShrinking(eng::World& w, const std::shared_ptr<eng::Texture2D>& cell) {
    eng::GameObject* o = BuildBlock(w, kShrinking, cell);
    Tile* tile = o->GetComponent<Tile>();
    auto* sm = o->AddComponent<small>();
    sm->sm = sm;
    sm->bx = tile->bc;
    sm->sp = tile->sp;
    sm->SetEnabled(false);
    tile->sm = sm;
    return o;
}

// The tile itself only marks the place: the platform is its child, which a test run detaches
// so that it travels on its own, body, collider and picture together.
eng::GameObject* BuildPlatform(eng::World& w, const PlatformDef& d) {
    auto* o = w.CreateObject(NameOf(d.id));
    o->SetTag("sol");
    o->SetLayer(layers::kMap);
    Tile* tile = MakeTile(o, d.id, d.size);

    auto* platform = w.CreateObject("Platform", o);
    platform->SetTag("sol");
    platform->SetLayer(layers::kMap);
    auto* rb = platform->AddComponent<eng::Rigidbody2D>();
    rb->SetBodyType(eng::BodyType::Kinematic);
    auto* bc = platform->AddComponent<eng::BoxCollider2D>();
    bc->SetSize(d.size);
    auto* sp = platform->AddComponent<eng::SpriteRenderer>();
    sp->sprite = eng::Sprite::RoundedBox(d.size).WithOutline(kObjectOutline);
    sp->color = d.color;
    sp->sortingOrder = 1;
    auto* mo = platform->AddComponent<MovibleObject>();
    mo->Moove1 = d.velocity;
    mo->Moove2 = -d.velocity;
    mo->time1Max = mo->time2Max = d.travelTicks;
    mo->timePauseMax = d.pauseTicks;
    mo->SetEnabled(false);
    tile->rb = rb;
    tile->bc = bc;
    tile->sp = sp;
    tile->mo = mo;
    return o;
}

eng::GameObject* BuildHinge(eng::World& w, const HingeDef& d) {
    auto* o = w.CreateObject(NameOf(d.id));
    o->SetTag("sol");
    o->SetLayer(layers::kMap);
    auto* rb = o->AddComponent<eng::Rigidbody2D>();
    rb->SetBodyType(eng::BodyType::Static);
    auto* bc = o->AddComponent<eng::BoxCollider2D>();
    bc->SetSize(d.size);
    auto* hj = o->AddComponent<eng::HingeJoint2D>();  // to a fixed point of the world
    hj->SetUseLimits(true);
    hj->SetLimits({-d.maxTilt, d.maxTilt});
    hj->SetEnabled(false);
    Tile* tile = MakeTile(o, d.id, d.size);
    tile->rb = rb;
    tile->bc = bc;
    tile->hj = hj;

    // The plank's picture turns with it on a child, the bolt on top.
    auto* plank = w.CreateObject("Picture", o);
    auto* sp = plank->AddComponent<eng::SpriteRenderer>();
    sp->sprite = eng::Sprite::RoundedBox(d.size).WithOutline(kObjectOutline);
    sp->color = d.color;
    sp->sortingOrder = 1;
    tile->sp = sp;

    auto* bolt = w.CreateObject("Bolt", o);
    auto* bs = bolt->AddComponent<eng::SpriteRenderer>();
    bs->sprite = eng::Sprite::Circle(d.boltDiameter);
    bs->color = d.bolt;
    bs->sortingOrder = 2;
    return o;
}

}  // namespace

TileLook LookOfTile(int id) {
    TileLook look;
    for (const BlockDef* d :
         {&kGround, &kFalling, &kBouncy, &kDynamic, &kBlinking, &kShrinking, &kWall, &kHook})
        if (d->id == id) {
            look.block = true;
            look.cell = PaintCell(d->cell);
            look.cellSize = d->cell.size;
            return look;
        }
    for (const PlatformDef* d : {&kAcross, &kUp})
        if (d->id == id) {
            look.color = d->color;
            look.size = d->size;
        }
    if (id == kHinge.id) {
        look.color = kHinge.color;
        look.size = kHinge.size;
    }
    return look;
}

std::vector<std::string> TileTemplateNames() {
    return {kTileTemplates.begin(), kTileTemplates.end()};
}

void RegisterTileTemplates(eng::World& world) {
    // One picture per block kind, shared by all its instances.
    auto block = [](const BlockDef& d) -> eng::TemplateBuilder {
        return [&d, cell = PaintCell(d.cell)](eng::World& w) { return BuildBlock(w, d, cell); };
    };
    auto cellOf = [](const BlockDef& d) { return PaintCell(d.cell); };
    const eng::TemplateBuilder builders[] = {
        block(kGround),
        block(kFalling),
        block(kBouncy),
        block(kDynamic),
        [cell = cellOf(kBlinking)](eng::World& w) { return BuildBlinking(w, cell); },
        [cell = cellOf(kShrinking)](eng::World& w) { return BuildShrinking(w, cell); },
        block(kWall),
        block(kHook),
        [](eng::World& w) { return BuildPlatform(w, kAcross); },
        [](eng::World& w) { return BuildPlatform(w, kUp); },
        [](eng::World& w) { return BuildHinge(w, kHinge); },
    };
    static_assert(std::size(builders) == kTileTemplates.size());
    for (std::size_t i = 0; i < kTileTemplates.size(); ++i)
        world.RegisterTemplate(std::string(kTileTemplates[i]), builders[i]);
}

}  // namespace game
