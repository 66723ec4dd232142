/*
 * Links an on-screen stick to the fighter's control hub. Start looks up the game state and the two
 * sticks, then schedules Init by name; Init counts the human fighters, picks, tints and shows this
 * controller's stick. From then on Update reads a stick each frame and hands it to Steer, which
 * writes the aim the hub's physics step consumes. The human count set by Init also decides which
 * stick ReadStick polls, so the two must agree on the layout.
 */
#include "fighter/hum_cont.h"

#include <string>

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/style.h"
#include "platform/ui/virtual_joystick.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr float kInitDelay = 0.02f;
constexpr int kEditorMode = -1;
constexpr float kStickScale = 4;
}  // namespace

std::array<eng::Color, 8> humCont::DefaultTeamColors() {
    std::array<eng::Color, 8> c{};
    for (int t = 0; t < 4; ++t) {
        eng::Color base = eng::style::kTeam[t];
        base.a = eng::style::kStickAlpha;
        eng::Color knob = eng::style::kTeamLight[t];
        knob.a = 0.9f;
        c[static_cast<std::size_t>(2 * t)] = base;
        c[static_cast<std::size_t>(2 * t + 1)] = knob;
    }
    return c;
}

// Any count other than 1, zero included, uses the two-stick split: first controller left, second
// right. Only with exactly one human does the left-handed setting matter, and editor mode ignores
// it. For example, second = false, humans = 1, leftUser = true gives the left stick, but the right
// one when editor is true.
humCont::StickChoice humCont::ChooseStick(bool second, int humans, bool leftUser, bool editor) {
    const bool leftHanded = leftUser && !editor;
    if (!second) {
        if (humans != 1) return {true, "joueur 1,mode 2P,joystick gauche"};
        if (leftHanded) return {true, "joueur 1,mode 1P,joystick gauche,Gaucher"};
        return {false, "joueur 1,mode 1P,joystick droite,Droitier"};
    }
    if (humans != 1) return {false, "joueur 2,mode 2P,joystick droite"};
    if (leftHanded) return {true, "joueur 2,mode 1P,joystick gauche,Droitier"};
    return {false, "joueur 2,mode 1P,joystick droite,Gaucher"};
}

bool humCont::EditorMode() const {
    return GameManag && GameManag->Mode == kEditorMode;
}

void humCont::Start() {
    if (auto* obj = world().Find("GameManager")) GameManag = obj->GetComponent<GameManager>();
    // Only empty slots are filled, so sticks assigned beforehand are kept, and the first one found
    // on each side wins.
    if (!leftJoystick || !rightJoystick)
        for (auto* stick : world().FindObjectsOfType<eng::VirtualJoystick>(true)) {
            auto& slot = stick->side == eng::StickSide::Left ? leftJoystick : rightJoystick;
            if (!slot) slot = stick;
        }
    // Until Init has counted, zero makes ReadStick fall back on the two-stick split.
    numHumanJoueur = 0;
    Invoke("Init", kInitDelay);
}

void humCont::Init() {
    if (!sMan) sMan = world().FindObjectOfType<StickmanManag>();
    // Editor mode counts as one human without consulting the referee's list.
    if (EditorMode()) {
        numHumanJoueur = 1;
    } else {
        numHumanJoueur = 0;
        if (sMan)
            for (auto* pd : sMan->targets)
                if (pd && pd->Type == 0) ++numHumanJoueur;
    }
    eng::Log::Info("Num Human Player = " + std::to_string(numHumanJoueur));

    const bool leftUser = GameManag && GameManag->LeftUser;
    const StickChoice choice = ChooseStick(PlayerOneOrTwo, numHumanJoueur, leftUser, EditorMode());
    eng::Log::Info(choice.log);
    const int pl = PlayerOneOrTwo ? 1 : 0;
    if (choice.left)
        SetColorJoyLeft(pl);
    else
        SetColorJoyRight(pl);
    eng::VirtualJoystick* stick = choice.left ? leftJoystick.get() : rightJoystick.get();
    JoystickInput = stick ? stick->gameObject() : nullptr;
    if (!EditorMode() && JoystickInput) JoystickInput->SetActive(true);
}

void humCont::Tint(eng::VirtualJoystick* stick, int pl) {
    if (!stick) return;
    int team = GameManag ? GameManag->TeamPl[static_cast<std::size_t>(pl & 3)] : pl;
    // The double modulo brings negative teams into 0..3 as well, keeping the colour index valid:
    // -1 % 4 is -1, plus 4 is 3.
    team = (team % 4 + 4) % 4;
    stick->SetColors(teamColor[static_cast<std::size_t>(2 * team)],
                     teamColor[static_cast<std::size_t>(2 * team + 1)]);
}

void humCont::SetColorJoyLeft(int pl) {
    Tint(leftJoystick.get(), pl);
}

void humCont::SetColorJoyRight(int pl) {
    Tint(rightJoystick.get(), pl);
}

eng::VirtualJoystick* humCont::ReadStick() const {
    if (numHumanJoueur == 1) {
        const bool leftUser = GameManag && GameManag->LeftUser;
        return leftUser ? leftJoystick.get() : rightJoystick.get();
    }
    return PlayerOneOrTwo ? rightJoystick.get() : leftJoystick.get();
}

// The bias is added before normalising, so it turns the aim without lengthening it. With no bias
// and ability 1, a stick of (0.3, 0.4) gives directionJoy (1.2, 1.6) and direction (0.6, 0.8).
// dirPower changes only while the stick is off centre, so it keeps the last aim after release.
void humCont::Steer(eng::Vec2 stick) {
    playDir->directionJoy = stick * kStickScale;
    const eng::Vec2 aim = stick + eng::Vec2{playDir->Devx, playDir->Devy};
    playDir->direction = aim.Normalized() * playDir->ability;
    if (playDir->directionJoy != eng::Vec2{}) playDir->dirPower = playDir->direction;
}

void humCont::Update() {
    if (!playDir) return;
    const eng::VirtualJoystick* stick = ReadStick();
    const eng::Vec2 raw = stick ? stick->Direction() : eng::Vec2{};
    playDir->JoystickTouch = stick && stick->isTouching();
    Steer(raw);

    // A fighter at exactly 0 health is dead too.
    const bool survival = GameManag && GameManag->Survival;
    if (CharData && CharData->Hp <= 0 && !survival && !EditorMode()) {
        if (JoystickInput) JoystickInput->SetActive(false);
        // Replaces the aim written from the raw stick a few lines above, so a held stick no longer
        // steers a dead fighter; it has to come after that call.
        Steer({});
    }
}

bool humCont::CallMethod(std::string_view method) {
    // The string must match the one Start passes to Invoke.
    return eng::Dispatch(this, method, {{"Init", &humCont::Init}});
}

}  // namespace game
