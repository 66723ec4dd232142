// A rock of appearing terrain. While on it grows every tick toward rationGrossi x Maxtaille,
// fast at first and settling (taille += Maxtaille - taille / rationGrossi), standing on its
// origin and rationTaille times taller than wide; switched off it shrinks to nothing at once,
// so it rises afresh each time it is switched on. With HasSound it rumbles when it appears.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
}

namespace game {

class GameManager;

class Montagne : public eng::Behaviour<Montagne> {
  public:
    // The current height (and depth); the width is taille / rationTaille.
    float taille = 0;
    float Maxtaille = 0.3f;
    bool HasSound = false;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr PowerAbility;
    // The game state and its object; kept for templates.
    eng::Ref<GameManager> gManag;
    eng::Ref<eng::GameObject> Manager;
    // Kept for templates; not read.
    eng::Ref<eng::GameObject> Camera;
    float rationTaille = 1;
    float rationGrossi = 10;

    // The size the rock settles at.
    float SettledSize() const { return rationGrossi * Maxtaille; }

  protected:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    void FindSource();
};

}  // namespace game
