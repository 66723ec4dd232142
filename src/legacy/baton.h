// The older staff, held in both hands, which twist it with the stick. A flick makes it grow
// longer and hit harder for up to 70 ticks (cooldown 200 to 131), its grip sliding along as it
// grows; the growth pauses for the tick after each step of contact with a surface, which also
// vaults the fighter off that surface, and for 0.2 s after a hit on a fighter or a weapon. It then
// shrinks back for ten ticks and is reset at cooldown 120 to its rest length with the contact
// values it started with, so that a power can never leave it stronger.
#pragma once

#include <string_view>
#include <vector>

#include "legacy/script_common.h"

namespace eng {
class HingeJoint2D;
}

namespace game {
class CollisionWeapon;
}

namespace game::legacy {

class baton : public eng::Behaviour<baton, LegacyScript> {
  public:
    static constexpr int kCooldown = 200, kAimFrom = 149;
    static constexpr float kGrowStep = 0.1f, kAnchorSlide = 700, kRestScale = 5.01f;
    static constexpr float kDamageStep = 0.0005f, kKnockStep = 0.3f, kHeadKnockStep = 0.5f;
    static constexpr float kPauseSeconds = 0.2f, kContactVolume = 0.2f;

    float speed = 0;
    eng::Rigidbody2D* rb = nullptr;
    eng::Rigidbody2D* corps1 = nullptr;
    eng::Rigidbody2D* corps2 = nullptr;
    eng::Rigidbody2D* tete = nullptr;
    eng::Vec2 YoyoMoove{};
    eng::Vec2 YoyoPower{};
    int Cooldown = 0;
    bool IsBlue = false;
    eng::SpriteRenderer* ImageIsReady = nullptr;
    std::vector<eng::ClipPtr> Contact;
    bool abilityElarg = false;
    float elarge = 0;
    float defautSize = 0;
    eng::HingeJoint2D* jointMain1 = nullptr;
    float maniment = 0;
    float pushForce = 0;
    bool impact = false, impactsol = false;
    eng::Rigidbody2D* main1 = nullptr;
    eng::Rigidbody2D* main2 = nullptr;
    CollisionWeapon* dataWeapon = nullptr;
    std::vector<float> weap;
    float elargeTime = 130;
    float expens = 0.1f;
    bool setIMpact = false;
    bool soundReady = true;

    void setEl();
    void soundEmit();

    void OnCollisionStay2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Grow();
    void End();
    float Length() const;
    void SetLength(float x);
};

}  // namespace game::legacy
