// The older crystal gauntlet: one of five powers, drawn at random and always shown by the crystal
// (red shield, cyan black hole, magenta meteor shower, green slow field, orange ray), its
// reflection glowing faintly while the power is ready. The meteor shower lasts 170 ticks. Set to
// confuse, the first power after start also offsets every other fighter's controls for its first
// 50 ticks.
//
// MeteoreApparition drops meteors from high above the spawner at a random horizontal offset,
// one every fireTime seconds while it is enabled, from a pool made at start: a drop with every
// meteor of the pool still falling is skipped.
#pragma once

#include <vector>

#include "legacy/script_common.h"

namespace game::legacy {

class MeteoreApparition : public eng::Behaviour<MeteoreApparition> {
  public:
    static constexpr float kDropHeight = 40;

    eng::Vec2 blocPoolPosition{10, 3};
    float fireTime = 10;
    eng::GameObject* bloc = nullptr;
    float MinPosition = 0, MaxPosition = 0;
    int pooledAmount = 3;
    float xpos = 0;
    std::vector<eng::GameObject*> blocs;
    bool Enable = false;

    // One drop; repeated by name every fireTime seconds.
    void CreaBlocs();

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
};

class InfinityGauntlet : public eng::Behaviour<InfinityGauntlet, LegacyScript> {
  public:
    enum PowerKind : int { kShield = 0, kBlackHole = 1, kMeteors = 2, kSlowField = 3, kRay = 4, kPowers = 5 };
    static constexpr int kCooldown = 200, kShowerEndsAt = 30, kConfusedAbove = 150;
    static constexpr float kBlackHoleImpulse = 10, kRayImpulse = 300, kVolume = 0.4f, kReflection = 0.3f;

    eng::GameObject* Ralentissement = nullptr;
    eng::GameObject* TrouNoir = nullptr;
    eng::GameObject* Protection = nullptr;
    eng::GameObject* Rayon = nullptr;
    int StatePower = kShield;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;
    MeteoreApparition* MeteorLOL = nullptr;
    eng::SpriteRenderer* ImageCrystale = nullptr;
    eng::SpriteRenderer* ImageReflet = nullptr;
    bool ChangePlayer = false;
    PlayerDirection* DirCode = nullptr;
    float DirxLol = 0, DiryLol = 0;

    static eng::Color PowerColour(int power);

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Fire();
    void Confuse(float dx, float dy);
};

}  // namespace game::legacy
