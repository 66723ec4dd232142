// The small components an accessory carries on a fighter's head: they keep it coloured like the
// head, hinged to it and turned with the fighter. None is called by other code; each runs on its
// own once the accessory exists (SkinDistrib puts it on the head at the start of a match).
#pragma once

#include <array>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class HingeJoint2D;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
}  // namespace eng

namespace game {

class PlayerDirection;

// The shaded tint of a colour: (2rg, 2gb, 2rb); if that sums below 0.3, half the colour; if that
// still sums below 0.1, (r + 0.3, g + 0.3, 0.3). A saturated colour gets a darker or lighter tint
// of itself, black a dark grey. Components above 1 are kept as they are; alpha is 1.
eng::Color ShadeColor(eng::Color c);

// The control hub of the fighter that wears an object: the PlayerDirection among the children of
// the nearest ancestor that has one among its children (for a part on the head, the fighter's
// root), or null.
PlayerDirection* FindWearer(const eng::GameObject& part);

// Every frame: sp[0] takes the head's colour and, with iron, sp[1] its shaded tint. A template
// cannot hold the wearer's head: when tete is not set, it is the head the accessory sits on (the
// nearest ancestor tagged "tete") at start.
class adaptSkin : public eng::Behaviour<adaptSkin> {
  public:
    eng::Ref<eng::SpriteRenderer> tete;
    std::array<eng::Ref<eng::SpriteRenderer>, 2> sp;
    bool iron = false;

    void RemapReferences(const eng::CloneMap& map) override;

  protected:
    void Start() override;
    void Update() override;
};

// 0.1 s after start (the fighter is painted by then), takes the colour of the sprite on its
// object's parent: into sp[0] and, with iron, its shaded tint into sp[1]; or, with particle, into
// the start colour of ps.
class getColor : public eng::Behaviour<getColor> {
  public:
    std::array<eng::Ref<eng::SpriteRenderer>, 2> sp;
    bool iron = false;
    bool particle = false;
    eng::Ref<eng::ParticleSystem> ps;

    void SetColor();
    bool CallMethod(std::string_view method) override;
    void RemapReferences(const eng::CloneMap& map) override;

  protected:
    void Start() override;
};

// At start, connects its hinge to the body of its object's parent: the part swings on the head.
class compSkin : public eng::Behaviour<compSkin> {
  public:
    eng::Ref<eng::HingeJoint2D> hj;

    void RemapReferences(const eng::CloneMap& map) override;

  protected:
    void Start() override;
};

// Each physics step, while the wearer aims sideways, its sprite is flipped horizontally exactly
// when the aim points left. The wearer is found at start among the children of the object's
// grandparent (the fighter's root, for an accessory on the head).
class dirAdapatSkin : public eng::Behaviour<dirAdapatSkin> {
  public:
    eng::Ref<PlayerDirection> dir;
    eng::Ref<eng::SpriteRenderer> sp;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

// Every 0.4 s (the first time 0.7 s after start) turns its sprite with the wearer's last aim that
// was not zero: with v the aim's x times orientation, above 0.1 it is not flipped and below it is
// (vertically with xy, else horizontally); reverse inverts the rule, flipping horizontally above
// 0.1. Exactly 0.1 changes nothing. A template cannot hold the wearer: when dir is not set, the
// wearer is found at start as dirAdapatSkin finds it.
class SkinOrientation : public eng::Behaviour<SkinOrientation> {
  public:
    eng::Ref<PlayerDirection> dir;
    eng::Ref<eng::SpriteRenderer> skin;
    float orientation = 1;
    eng::Vec2 direction{};
    bool xy = false;
    bool reverse = false;

    void inclineTime();
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
};

// At start, the text's sorting order becomes ord (a text drawn over the accessory it sits on).
class SetTextOrder : public eng::Behaviour<SetTextOrder> {
  public:
    eng::Ref<eng::TextMesh> mRend;
    int ord = 0;

    void RemapReferences(const eng::CloneMap& map) override;

  protected:
    void Start() override;
};

}  // namespace game
