// The pieces of the home menu scene, built in this order by BuildMenuScene: backdrops, main
// page, mode screen, then the panels over them (options, audio, link popups, quit, consent) and
// the transitions on top. Each fills the references of the menu component it belongs to.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace eng {
class GameObject;
class Image;
class World;
}  // namespace eng

namespace game {

class MenuManager;

struct MenuBuild {
    eng::World& world;
    eng::GameObject* canvas;   // the main interface layer
    eng::GameObject* overlay;  // panels over it
    MenuManager* menu;
};

// A side's preview fighter in its panel: its 12 body pictures in colour-code order (11 the front
// hip cap), the holders of its weapon and accessory pictures, and its outline.
struct PreviewFigure {
    eng::GameObject* root = nullptr;
    eng::GameObject* outline = nullptr;
    eng::GameObject* corps = nullptr;
    eng::GameObject* tete = nullptr;
    std::vector<eng::Ref<eng::Image>> sprites;
};
PreviewFigure BuildPreviewFighter(MenuBuild& b, eng::GameObject* panel, bool left);
// The grids of both sides, their markers and the shop, once the sides are built.
void BuildSelectionScreen(MenuBuild& b, eng::GameObject* leftSide, eng::GameObject* rightSide);

void BuildBackdrops(MenuBuild& b);
void BuildMainPage(MenuBuild& b);
void BuildModeScreen(MenuBuild& b);
void BuildMapSelector(MenuBuild& b, eng::GameObject* parent);
void BuildOptionsPanel(MenuBuild& b);
void BuildAudioPanel(MenuBuild& b);
void BuildLinkPopups(MenuBuild& b);
void BuildQuitDialog(MenuBuild& b);
void BuildConsentPanel(MenuBuild& b);

}  // namespace game
