// The older crossbow. While the stick is held off centre the string is drawn back (its middle
// slides back and brightens as the draw fills, and the crosshair shows where the bolt goes) and
// each full draw shoots a bolt against the aim. The flick fires one of two heavy bolts (the
// indicator's colour: magenta the blasting bolt, red the piercing one); a blasting bolt still in
// flight when the power is ready again makes the next one the piercing bolt.
#pragma once

#include "legacy/script_common.h"

namespace eng {
class LineRenderer;
}

namespace game::legacy {

class arbalet : public eng::Behaviour<arbalet, LegacyScript> {
  public:
    static constexpr int kCooldown = 220;
    static constexpr float kHeavyImpulse = -0.5f;
    static constexpr float kRopeDepth = -2;
    enum HeavyBolt : int { kBlasting = 0, kPiercing = 1 };

    std::vector<eng::Ref<eng::GameObject>> SuperBullet;
    eng::Rigidbody2D* BulletUlt = nullptr;
    eng::Rigidbody2D* BulletUlt2 = nullptr;
    eng::Vec2 BulletSpeed{};
    float Speed = 0;
    int CoolDownShoot = 0;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int CooldownUlt = 0;
    eng::Rigidbody2D* rb = nullptr;
    eng::SpriteRenderer* gunsprite = nullptr;
    float maniment = 0;
    std::vector<eng::Transform*> AttachFil;
    eng::LineRenderer* ArcFil = nullptr;
    eng::ClipPtr shot, bomb, mult;
    float angleRot = 0;
    int SHOT_TIME = 0;
    std::vector<eng::Ref<eng::GameObject>> remove;
    int power = kBlasting;
    eng::Transform* viseurPoint = nullptr;
    eng::SpriteRenderer* viseur = nullptr;

    // How full the draw is: the counter over the shot time, as a real ratio; a shot time of 0 or
    // less counts as a full draw.
    static float DrawFill(int coolDownShoot, int shotTime);
    static eng::Color HeavyColour(int which);
    void init();
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    eng::Color Tint(float a) const;
};

}  // namespace game::legacy
