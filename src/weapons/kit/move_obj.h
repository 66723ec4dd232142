// Moving effect parts, by `Type`:
//   0  an oscillator: swings back and forth across its own x axis, the swing speed running
//      between -MAXNUM and MAXNUM by `acc` per tick;
//   1  an orbit around the owner: carried with the owner's lower torso, turning by MAXNUM
//      degrees per tick while its radius speed `num` builds up by `acc` (to 40 at most);
//   2  a stunning shot: speeds up along its own y axis and stuns the first fighter it touches
//      for |num / 11| seconds (1.5 to 5), leaving its burst `expl` there.
#pragma once

#include "platform/core/object.h"
#include "weapons/kit/kit_helpers.h"

namespace eng {
class CloneMap;
class Rigidbody2D;
}  // namespace eng

namespace game {

class Effect;

class moveObj : public eng::Behaviour<moveObj> {
  public:
    static constexpr float kOrbitLimit = 40;
    static constexpr float kStunDivisor = 11;
    static constexpr float kStunMin = 1.5f;
    static constexpr float kStunMax = 5;

    float num = 0;
    float acc = 0;
    float MAXNUM = 0;
    bool mode = false;
    // 0 oscillate, 1 orbit the owner, 2 stunning shot.
    int Type = 0;
    eng::Ref<eng::GameObject> expl;
    // Starts its swing the other way.
    bool player2 = false;
    // The orbit's centre; the owner's lower torso when not set.
    eng::Rigidbody2D* rbCentre = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    Effect* eff = nullptr;

    void OnTriggerEnter2D(eng::Collider2D& c) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    void Orbit();
    kit::MissingReport missing_;
};

}  // namespace game
