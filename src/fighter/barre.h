// The health bar over a fighter: a track and a fill in the team's colour that shrinks toward
// its right end as health falls. It shows for 150 ticks after every change of health, then
// hides; with health bars off it stays fully transparent.
#pragma once

#include <array>
#include <string_view>

#include "platform/core/object.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class CharHP;
class GameManager;

class barre : public eng::Behaviour<barre> {
  public:
    // Half the fill's width at full health, in the bar's own units.
    static constexpr float kHalfWidth = 2.46f;
    // Ticks the bar stays up after a change.
    static constexpr int kShowTicks = 150;
    // Height of the bar's centre over the centre of the head, in world units.
    static constexpr float kAboveHead = 1.1f;

    CharHP* hp = nullptr;
    // The fighter's health 0.1 s after start.
    float MaxHp = 0;
    // The fill (scaled) and the track behind it.
    std::array<eng::SpriteRenderer*, 2> bar{};
    barre* script = nullptr;
    int num = 0;
    eng::Ref<GameManager> gManag;

    void ChangeHP(float health);
    void calcMaxHP();
    // The fill's x scale for a health, 0 (an empty bar) while MaxHp is not known or is 0.
    float Fraction(float health) const;

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    void ShowSprites(bool on);
};

}  // namespace game
