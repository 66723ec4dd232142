/*
 * Splits the work into choosing whom to frame and moving there. Plan reads the referee's list and
 * leaves its decision in OptionViewCam, Joueur and Joueur2; Update reads those every frame, works
 * out a framing point and a size, and moves the camera through Glide. Plan runs only from initCam
 * and CamChange, so a changed list does not alter the chosen view until CamChange is called,
 * although the all-fighters view measures the list afresh each frame. endGamer disables this
 * component in favour of WinCam.
 */
#include "fighter/camera_dual_joystick.h"

#include <algorithm>
#include <string>

#include "fighter/player_direction.h"
#include "fighter/win_cam.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr int kSurvivalMode = 5;

// A framed fighter that is gone (or has no body) holds the camera where it is until the next plan.
bool Followable(const PlayerDirection* p) {
    return p && p->AvanceCorps;
}
// Gives the origin when there is no body, so Update tests Followable first; otherwise a lost
// fighter would draw the camera toward (0, 0).
eng::Vec2 BodyAt(const PlayerDirection* p) {
    return Followable(p) ? p->AvanceCorps->position() : eng::Vec2{};
}
// The torso, for the all-fighters box; the followed body when a fighter has no chest.
eng::Vec2 TorsoAt(const PlayerDirection* p) {
    if (p && p->corpsR) return p->corpsR->position();
    return BodyAt(p);
}
}  // namespace

void cameraDualJoystick::Awake() {
    if (!cam) cam = GetComponent<eng::Camera>();
    if (!endGameBehavior) endGameBehavior = GetComponent<WinCam>();
}

void cameraDualJoystick::Start() {
    OptionViewCam = kNone;
    joystickRatio = 0;
    tailleCamera = kStartSize;
    if (cam) cam->orthographicSize = kStartSize;
    if (auto* obj = world().Find("GameManager")) SkinChoose = obj->GetComponent<GameManager>();
    if (!SkinChoose) SkinChoose = GameManager::instance;
    if (!sMan) sMan = world().FindObjectOfType<StickmanManag>(true);
    Invoke("initCam", kInitDelay);
}

void cameraDualJoystick::initCam() {
    Plan();
}

void cameraDualJoystick::CamChange() {
    // The all-fighters view leaves -2 in delay and the pair views add delay to y, so without this
    // reset a drop from three fighters to two would frame the pair 2 units low.
    delay = 0;
    Plan();
}

void cameraDualJoystick::Plan() {
    eng::Log::Info("calcul Cam");
    numHumanJoueur = 0;
    numStickman = 0;
    std::vector<PlayerDirection*> fighters;
    PlayerDirection* human = nullptr;
    PlayerDirection* other = nullptr;
    if (const StickmanManag* referee = sMan.get())
        for (PlayerDirection* p : referee->targets) {
            if (!p) continue;
            if (p->Type == 0) {
                ++numHumanJoueur;
                if (!human) human = p;
            }
            if (p->Type != -1) {
                ++numStickman;
                fighters.push_back(p);
                // Takes the first counted fighter that is not the first human. For a list of bot
                // then human, human is still null at the bot, so the bot becomes other.
                if (p != human && !other) other = p;
            }
        }

    if (SkinChoose && SkinChoose->Mode == kSurvivalMode) {
        OptionViewCam = kFollowOne;
        PlayerDirection* first = sMan && !sMan->targets.empty() ? sMan->targets.front() : nullptr;
        Joueur = first;
        Joueur2 = first;
        return;
    }
    // Two humans and a bot count 3 and get kAll; if the bot falls the view becomes kCentredPair,
    // if a human falls kHumanPair. With fewer than two fighters no branch assigns anything, so the
    // previous view and its pair stay.
    if (numHumanJoueur == 0 || numHumanJoueur == 2) {
        if (numStickman == 2) {
            OptionViewCam = kCentredPair;
            Joueur = fighters[0];
            Joueur2 = fighters[1];
        } else if (numStickman > 2) {
            OptionViewCam = kAll;
        }
    } else if (numHumanJoueur == 1) {
        if (numStickman == 2) {
            OptionViewCam = kHumanPair;
            Joueur = human;
            Joueur2 = other;
        } else if (numStickman > 2) {
            OptionViewCam = kAll;
        }
    } else if (numStickman > 2) {
        OptionViewCam = kAll;
    }
}

void cameraDualJoystick::Update() {
    if (!cam) return;
    const float dt = eng::Time::deltaTime();
    switch (OptionViewCam) {
        case kFollowOne: {
            const PlayerDirection* p = Joueur.get();
            if (!Followable(p)) break;
            const eng::Vec2 at = BodyAt(p) + p->directionJoy * joystickRatio;
            // In this view the scene's offset shifts the framing along x.
            tailleCamera = kStartSize;
            Glide({delay + at.x, at.y}, dt);
            break;
        }
        case kHumanPair:
        case kCentredPair: {
            if (!Followable(Joueur.get()) || !Followable(Joueur2.get())) break;
            const eng::Vec2 a = BodyAt(Joueur.get()), b = BodyAt(Joueur2.get());
            const bool weighted = OptionViewCam == kHumanPair;
            const eng::Vec2 mid = weighted ? (a * kHumanWeight + b) / (kHumanWeight + 1) : (a + b) * 0.5f;
            const float growth = weighted ? kHumanPairGrowth : kCentredPairGrowth;
            // At 26.9 apart, 10 beyond rest, the size is 13.69 human-weighted or 14.19 centred.
            // Closer pairs shrink it, yet even at distance 0 it stays positive, at 8.31 or about
            // 7.47.
            tailleCamera = kStartSize + ((a - b).Length() - kRestDistance) * growth;
            Glide({mid.x, delay + mid.y}, dt);
            break;
        }
        case kAll: {
            delay = kGroupDelay;
            const eng::Vec2 c = GetCenterPoint();
            GetDistance();
            tailleCamera = size3;
            Glide({c.x, delay + c.y}, dt);
            break;
        }
        default:
            break;
    }
}

// Each call closes 3 * dt of the gap, 6% at 0.02 s, and stops short of the target while dt is
// under a third of a second. The size is applied at once, without easing.
void cameraDualJoystick::Glide(eng::Vec2 target, float dt) {
    const eng::Vec3 p = transform().position();
    xpos = kFollowGain * (target.x - p.x);
    ypos = kFollowGain * (target.y - p.y);
    transform().SetPosition({p.x + xpos * dt, p.y + ypos * dt, p.z});
    cam->orthographicSize = tailleCamera;
}

namespace {
// The box around every living fighter's torso; false when nobody is left.
bool FightersBox(const StickmanManag* referee, eng::Vec2& lo, eng::Vec2& hi) {
    bool any = false;
    if (referee)
        for (const PlayerDirection* p : referee->targets) {
            if (!p) continue;
            const eng::Vec2 at = TorsoAt(p);
            lo = any ? eng::Vec2{std::min(lo.x, at.x), std::min(lo.y, at.y)} : at;
            hi = any ? eng::Vec2{std::max(hi.x, at.x), std::max(hi.y, at.y)} : at;
            any = true;
        }
    return any;
}
}  // namespace

eng::Vec2 cameraDualJoystick::GetCenterPoint() const {
    eng::Vec2 lo, hi;
    if (!FightersBox(sMan.get(), lo, hi)) return eng::Vec2(transform().position());
    return (lo + hi) * 0.5f;
}

float cameraDualJoystick::GetDistance() {
    eng::Vec2 lo, hi;
    if (!FightersBox(sMan.get(), lo, hi)) lo = hi = {};
    const float width = hi.x - lo.x + contourX;
    const float height = hi.y - lo.y + contourY;
    // Screen height over width: the half height that shows the padded width.
    const float heightPerWidth = cam ? 1.0f / cam->aspect()
                                     : static_cast<float>(eng::Screen::height()) /
                                           static_cast<float>(std::max(1, eng::Screen::width()));
    // Torsos 20 apart in x and 4 in y pad to 34 by 14. On a 16:9 screen the width needs 34 *
    // 0.5625 = 19.125 of height, more than 14, so the half height is about 9.56.
    size3 = 0.5f * std::max(heightPerWidth * width, height);
    xZoom = width >= height;
    return std::max(width, height);
}

void cameraDualJoystick::ZoomCam() {
    if (!cam) return;
    const float ratio = xZoom ? zoomRatioX : zoomRatioY;
    // The clamp holds the target between minZoom and maxZoom however far apart the fighters are;
    // the size then closes a quarter of the remaining gap per second.
    const float t = std::clamp(GetDistance() / ratio, 0.0f, 1.0f);
    const float target = minZoom + (maxZoom - minZoom) * t;
    cam->orthographicSize += (target - cam->orthographicSize) * 0.25f * eng::Time::deltaTime();
}

void cameraDualJoystick::endGamer(eng::Rigidbody2D* winner) {
    if (endGame) return;
    endGame = true;
    if (WinCam* next = endGameBehavior.get()) {
        // The winner, or null, is stored before WinCam is enabled so that it is in place when that
        // camera starts running. The endGame test above keeps a later call from replacing it.
        next->player = winner ? winner->gameObject() : nullptr;
        next->SetEnabled(true);
    }
    SetEnabled(false);
}

bool cameraDualJoystick::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"initCam", &cameraDualJoystick::initCam},
                          {"CamChange", &cameraDualJoystick::CamChange},
                          {"ZoomCam", &cameraDualJoystick::ZoomCam}});
}

}  // namespace game
