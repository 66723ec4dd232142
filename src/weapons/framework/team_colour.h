// Team colouring of weapon parts and effects from a ColorSheme of four team colours. The two
// colourers are told the team by Effect.Init; the shield colour reads it from its own weapon
// layer each time it is switched on. A team outside 0..3 or a short colour list changes nothing.
#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "weapons/framework/weapon_bases.h"

namespace eng {
class CloneMap;
class SpriteRenderer;
class ParticleSystem;
}  // namespace eng

namespace game {

struct ColorSheme;

class SpriteColTeam : public eng::Behaviour<SpriteColTeam, COLOR_WEAPON> {
  public:
    const ColorSheme* colTeam = nullptr;
    eng::SpriteRenderer* sp = nullptr;

    void InitColor(int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;
};

// Tints the particles and, when trails are on, every colour key of the trail's gradient, keeping
// its times and its alpha keys: the trail keeps its fading shape in the team's colour.
class ParticleColTeam : public eng::Behaviour<ParticleColTeam, COLOR_WEAPON> {
  public:
    const ColorSheme* colTeam = nullptr;
    eng::ParticleSystem* ps = nullptr;
    eng::Gradient grad;
    std::vector<eng::Gradient::ColorKey> colorKey;
    std::vector<eng::Gradient::AlphaKey> alphaKey;

    void InitColor(int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;
};

class ColorShield : public eng::Behaviour<ColorShield> {
  public:
    eng::SpriteRenderer* sp = nullptr;
    const ColorSheme* colTeam = nullptr;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnEnable() override;
};

}  // namespace game
