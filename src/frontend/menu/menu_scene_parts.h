// The pieces of the home menu scene, built in this order by BuildMenuScene: backdrops, main
// page, mode screen, then the panels over them (options, audio, link popups, quit, consent) and
// the transitions on top. Each fills the references of the menu component it belongs to.
#pragma once

namespace eng {
class GameObject;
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
