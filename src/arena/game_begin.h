// The start of a match in the arena scene: the READY and GO announcements, world gravity from
// the rules, the fighters held frozen until the start, the choice of the map (built-in, drawn at
// random, or saved in the map editor) and its building with its sky, clouds, moon and border
// changes, and each slot's outline style.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace eng {
class Rigidbody2D;
class LineRenderer;
class Camera;
class TextMesh;
}  // namespace eng

namespace game {

class GameManager;
struct MapRow;

class GameBegin : public eng::Behaviour<GameBegin> {
  public:
    // The arena scene's build index.
    static constexpr int kArenaScene = 1;

    eng::Ref<eng::GameObject> ready, go;
    // The body of each fighter held frozen until the start (null for an empty slot).
    eng::Ref<eng::Rigidbody2D> rbjoueur1, rbjoueur2, rbjoueur3, rbjoueur4;
    // Ticks until the release (below 2: never released).
    int count = 50;
    int MapSelection = 0;
    int RandomMap = 0;
    // The sky: a wide line behind the arena, start colour at the top, end colour at the horizon.
    eng::Ref<eng::LineRenderer> SwordCharge;
    int minMap = 0;
    std::string SurvivalMap = "SurvivalMap", SurvivalMap2 = "SurvivalMap2";
    // The empty frame template of a saved map.
    std::string mapEdit = "mapEdit";
    eng::Ref<eng::GameObject> NuageSystem;
    eng::Ref<eng::GameObject> FULLMOON, SEMIMOON;
    eng::Ref<GameManager> SkinChoose;
    eng::Ref<eng::GameObject> BarreGauche, BarreDroite;
    // The borders: 0 left, 1 right, 2 top, 3 bottom.
    std::array<eng::Ref<eng::GameObject>, 4> LimiteDeLaMap;
    eng::Ref<eng::GameObject> Player1, Player2, Player3, Player4;
    eng::Ref<eng::Camera> cam;
    // Tile templates by tile number (empty names for numbers without one).
    std::vector<std::string> tile;
    // Saved map names in the listing's order: the i-th is map number 42 + i.
    std::vector<std::string> saveMaps;
    eng::Ref<eng::TextMesh> ManpNum;

    // The arena root and the number of tiles built, once the map is built.
    eng::Ref<eng::GameObject> builtMap;
    int tilesBuilt = 0;

    // A random map number from minMap to 41 + savedMaps; never 21, nor 22 and 39 without
    // health bars (they need them).
    static int DrawRandomMap(int minMap, int savedMaps, bool healthBar);

    static eng::Routine ShowReady(GameBegin* self);
    static eng::Routine ShowGo(GameBegin* self);
    void HideReady();
    void HideGo();
    void inst();
    void RepeatScene();

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    std::array<eng::Ref<eng::Rigidbody2D>*, 4> Bodies();
    std::array<eng::Ref<eng::GameObject>*, 4> Players();
    void ApplyOutlines();
    void BuildBuiltIn(const MapRow& row);
    void BuildSaved(int index);
    void ApplyBorders(const MapRow& row);
    void PlaceFighters();
    void SetSky(eng::Color start, eng::Color end);
    void ShadeHalfMoon();
};

}  // namespace game
