// The mine: a touch by a fighter's body or by a weapon arms it (it lights up and clicks), and on
// the third tick after that it is gone and its explosion goes off where it lay. Switching it on or
// off disarms it.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
class PointEffector2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class GameManager;

class Trap : public eng::Behaviour<Trap> {
  public:
    // Ticks counted while armed before the explosion: it goes off when the count exceeds this.
    static constexpr int kFuseTicks = 2;

    eng::Ref<eng::SpriteRenderer> sp;
    eng::Ref<eng::GameObject> piege;  // not read
    bool Etat = false;                // armed
    int timeDisapear = 0;
    bool Fixe = false;  // not read
    eng::Color ColorGrenade = eng::Color(1, 0.2f, 0.1f);
    eng::Ref<eng::GameObject> Explose;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr PowerAbility;
    eng::Ref<GameManager> gManag;
    eng::Ref<eng::GameObject> Manager;  // not read
    eng::Ref<eng::PointEffector2D> explData;
    // Sets the explosion's push to magn.
    bool Chang = false;
    float magn = 0;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Start() override;
    void OnEnable() override { Disarm(); }
    void OnDisable() override { Disarm(); }
    void FixedUpdate() override;

  private:
    void Disarm();
};

}  // namespace game
