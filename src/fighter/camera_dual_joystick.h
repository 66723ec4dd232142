// The match camera while the fight lasts. It plans a view from the number of humans and fighters
// left (at the start and after every death) and then, every frame, glides toward the framing of
// that view and sets its size:
//   0  follows one fighter (survival), led a little by its stick;
//   1  one human against one other fighter: five sixths of the way toward the human;
//   2  two fighters (two humans or two bots): centred between them;
//   3  three or four fighters: the box around every living torso, with margins, fitted to the
//      screen's shape.
// The glide is a velocity proportional to the distance left, so the camera eases in without
// overshooting. When the match ends the referee hands over to the winner camera (WinCam).
#pragma once

#include <string_view>

#include "fighter/stickman_manag.h"
#include "platform/core/object.h"

namespace eng {
class Camera;
class Rigidbody2D;
}  // namespace eng

namespace game {

class GameManager;
class PlayerDirection;
class WinCam;

class cameraDualJoystick : public eng::Behaviour<cameraDualJoystick>, public MatchCameraPart {
  public:
    // The size at the start and the one a pair of fighters gets at kRestDistance apart.
    static constexpr float kStartSize = 11.69f;
    static constexpr float kRestDistance = 16.9f;
    // How much a unit of distance between a pair grows the size: human-weighted, centred.
    static constexpr float kHumanPairGrowth = 1.0f / 5.0f;
    static constexpr float kCentredPairGrowth = 1.0f / 4.0f;
    // Velocity per unit of distance to the framing point.
    static constexpr float kFollowGain = 3;
    // The human's weight in the human-weighted pair (of 6).
    static constexpr float kHumanWeight = 5;
    // The vertical offset of the all-fighters view.
    static constexpr float kGroupDelay = -2;
    // The first plan waits for the fighters to join the referee's list.
    static constexpr float kInitDelay = 0.05f;

    enum View : int { kNone = -1, kFollowOne = 0, kHumanPair = 1, kCentredPair = 2, kAll = 3 };

    eng::Ref<GameManager> SkinChoose;
    // The fighters framed by the one-fighter and pair views.
    eng::Ref<PlayerDirection> Joueur, Joueur2;
    // The camera's current velocity.
    float xpos = 0, ypos = 0;
    // Vertical offset of the framing; 0 after every re-plan, kGroupDelay in the all-fighters view.
    float delay = 0;
    float tailleCamera = kStartSize;
    eng::Ref<eng::Camera> cam;
    // The winner camera on the same object, found at creation when not set.
    eng::Ref<WinCam> endGameBehavior;
    bool endGame = false;
    // The referee, found at start when not set.
    eng::Ref<StickmanManag> sMan;
    int OptionViewCam = kNone;
    int numStickman = 0, numHumanJoueur = 0;
    // How far the stick leads the view when following one fighter.
    float joystickRatio = 0;
    float minZoom = 40, maxZoom = 10;
    float zoomRatioX = 200, zoomRatioY = 200;
    // The fighters' padded box was at least as wide as high at the last measure.
    bool xZoom = true;
    // The size that fits the fighters' padded box (all-fighters view).
    float size3 = 0;
    // Margins added to the fighters' box.
    float contourX = 14, contourY = 10;

    // The first plan, kInitDelay after the start.
    void initCam();
    // MatchCameraPart.
    void CamChange() override;
    void endGamer(eng::Rigidbody2D* winner) override;

    // The centre of the box around every living fighter's torso.
    eng::Vec2 GetCenterPoint() const;
    // Measures that box with its margins: sets size3 and xZoom, returns the larger padded side.
    float GetDistance();
    // A zoom by the fighters' spread between minZoom and maxZoom (bound in the scene).
    void ZoomCam();

    bool CallMethod(std::string_view method) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Plan();
    // Moves the camera by its velocity over dt and applies tailleCamera.
    void Glide(eng::Vec2 target, float dt);
};

}  // namespace game
