// A shot that hides a team mate for a moment: on touching a body part of its own team, the mate
// turns translucent (alpha 0.1) and intangible (layer 20) for 0.6 s, weapons excepted, then
// comes back on the team's body layer. Enemies are ignored. The shot's own circle collider is
// off while it acts.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "weapons/kit/kit_helpers.h"

namespace eng {
class CloneMap;
class CircleCollider2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Effect;

class dividBullet : public eng::Behaviour<dividBullet> {
  public:
    static constexpr float kInvisibleSeconds = 0.6f;
    static constexpr float kHiddenAlpha = 0.1f;

    // The mate being hidden.
    eng::Ref<eng::GameObject> player;
    // The mate's part that was touched.
    eng::Ref<eng::Collider2D> collid;
    eng::CircleCollider2D* cc = nullptr;
    Effect* eff = nullptr;
    // The mate is hidden.
    bool contact = false;
    // The mate's sprites while hidden.
    std::vector<eng::SpriteRenderer*> sp;
    // A mate was touched and is about to be hidden.
    bool fcont = false;

    void removeInvis();

    void OnTriggerEnter2D(eng::Collider2D& c) override;
    bool CallMethod(std::string_view method) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    int Team() const;
    kit::MissingReport missing_;
};

}  // namespace game
