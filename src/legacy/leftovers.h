// The small components scenes and object templates still carry: empty placeholders and data-only
// records (they do nothing), and a few debugging, test and tool components with a little
// behaviour of their own. Nothing else in the game creates, finds or reads them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/pointer.h"

namespace eng {
class Rigidbody2D;
class BoxCollider2D;
class SpriteRenderer;
class Texture2D;
class TextMesh;
}  // namespace eng

namespace game {

class GameManager;

namespace legacy {

// ---------------- Placeholders and records (no behaviour) ----------------

class Ai_HP : public eng::Behaviour<Ai_HP> {};
class ArmeBleu : public eng::Behaviour<ArmeBleu> {
  public:
    int num = 0;
};
class ArmeRouge : public eng::Behaviour<ArmeRouge> {
  public:
    int num = 0;
};
class ChangeStickman : public eng::Behaviour<ChangeStickman> {
  public:
    eng::GameObject* Stickman = nullptr;
};
class ConstantShot : public eng::Behaviour<ConstantShot> {};
class DragonSpawn : public eng::Behaviour<DragonSpawn> {};
class Effacable : public eng::Behaviour<Effacable> {};
class EloigneAI : public eng::Behaviour<EloigneAI> {};
class HarpAbilities : public eng::Behaviour<HarpAbilities> {};
class NewBehaviourScript : public eng::Behaviour<NewBehaviourScript> {};
class RemoveApplEl : public eng::Behaviour<RemoveApplEl> {};
class ScytheReturn : public eng::Behaviour<ScytheReturn> {};
class SkinBleu : public eng::Behaviour<SkinBleu> {
  public:
    int num = 0;
    int UnlockNum = 0;
    bool Accessible = false;
};
class SkinRouge : public eng::Behaviour<SkinRouge> {
  public:
    int num = 0;
    int UnlockNum = 0;
    bool Accessible = false;
};
// The record of the skins' unlock state the home menu keeps a field of.
class SkinManager : public eng::Behaviour<SkinManager> {
  public:
    std::vector<SkinBleu*> skinB;
    std::vector<SkinRouge*> skinR;
    GameManager* Gmanaj = nullptr;
    int limitNumber = 0;
    int SkinAssetNumber = 0;
    eng::GameObject* VerrouBleu = nullptr;
    eng::GameObject* VerrouRouge = nullptr;

    void DataSkin() {}
    void activeSkin() {}
};
class VelocityPreserve : public eng::Behaviour<VelocityPreserve> {
  public:
    eng::Rigidbody2D* rb = nullptr;
    float Vit = 0;
    int Rep = 0;
};
class VioetTrap : public eng::Behaviour<VioetTrap> {};
class adaptRond : public eng::Behaviour<adaptRond> {
  public:
    float ratio = 0;
};
class armelul : public eng::Behaviour<armelul> {};
class armurerie : public eng::Behaviour<armurerie> {};
class meteore : public eng::Behaviour<meteore> {};
class randWeapOption : public eng::Behaviour<randWeapOption> {};
class screenFit : public eng::Behaviour<screenFit> {};
class skin : public eng::Behaviour<skin> {};
class skinPres : public eng::Behaviour<skinPres> {};
class skip : public eng::Behaviour<skip> {};
class testIcon : public eng::Behaviour<testIcon> {
  public:
    eng::GameObject* l1 = nullptr;
    eng::GameObject* l2 = nullptr;
};
class tridentCont : public eng::Behaviour<tridentCont> {};

// ---------------- A little behaviour ----------------

// Finds the game state by type when it starts.
class BulletGame : public eng::Behaviour<BulletGame> {
  public:
    GameManager* GameManag = nullptr;
    std::vector<eng::GameObject*> bullet;

  protected:
    void Start() override;
};

// Logs "connect" on its first contact with the ground, and only then.
class ConnectedBlock : public eng::Behaviour<ConnectedBlock> {
  public:
    bool connected = false;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

// 0.2 s after it starts: moved by (0, -10 to -8, 30) and turned 45 degrees about the view axis.
class plate : public eng::Behaviour<plate> {
  public:
    void Dep();
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
};

class testComponent : public eng::Behaviour<testComponent> {
  public:
    eng::BoxCollider2D* lul = nullptr;

  protected:
    void Start() override;
};

// A debugging tool: on the space key, logs "TAP" and, for every sprite of the scene, its
// object's name when it shows the same picture as its own, else "NOPE".
class searchSprite : public eng::Behaviour<searchSprite> {
  public:
    eng::SpriteRenderer* spriteLul = nullptr;

  protected:
    void Start() override;
    void Update() override;
};

// A test tool: every 2 s (first after 1 s) paints its writable texture with a random walk of
// colours that carries on from column to column; the pixels take the walk clamped to 0..1, the
// walk itself goes on unclamped.
class textureChange : public eng::Behaviour<textureChange> {
  public:
    std::shared_ptr<eng::Texture2D> texture;

    void saveall();
    void SaveTexture() {}
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void OnEnable() override {}
    void OnDisable() override {}
};

// A test tool: logs each character of CodePower when it starts. An "e" puts an "O" at the front;
// the walk then goes on from the character after the "e" (now one place further on), so every
// character of the original string is logged once and the walk ends.
class TextManip : public eng::Behaviour<TextManip> {
  public:
    std::string CodePower;
    std::string newstring;

    // The characters logged, in order.
    static std::vector<char> Walk(std::string& code);

  protected:
    void Start() override;
};

// The frame-rate display: every third frame, the mean of the last three whole frame rates. A
// frame that took no time is skipped.
class framePers : public eng::Behaviour<framePers> {
  public:
    float FrameRate = 0;
    eng::TextMesh* TextFps = nullptr;
    std::string DevideIde;
    int numAffichage = 0;
    std::vector<float> avgFpsMemo = std::vector<float>(3);
    float avgFps = 0;
    int count = 0;

    // One frame of `seconds`.
    void Tick(float seconds);

  protected:
    void Start() override;
    void Update() override;
};

// A response curve: straight lines between its keys (time, value), flat beyond the ends.
struct ResponseCurve {
    struct Key {
        float time, value;
    };
    std::vector<Key> keys{{0, 0}, {1, 1}};
    float Evaluate(float t) const;
};

// A floating on-screen stick: it appears where the pointer goes down and its output follows the
// drag, up to its reach, through a response curve. A reach of 0 gives no input.
class JoystickController : public eng::Behaviour<JoystickController>, public eng::PointerHandler {
  public:
    eng::Vec3 currentInput{};
    float maxPointDistance = 0;
    ResponseCurve inputSensitivity;
    eng::GameObject* joystick = nullptr;
    eng::GameObject* joystickPoint = nullptr;
    bool IsTouching() const { return isTouching_; }

    eng::Vec3 GetInputDirection() const { return currentInput; }
    void OnPointerDown(const eng::PointerEventData& e) override;
    void OnDrag(const eng::PointerEventData& e) override;
    void OnPointerUp(const eng::PointerEventData& e) override;
    bool WantsDrag() const override { return true; }
    // The drag's end: no input, the stick and its handle back at the origin.
    void EndDrag();

  protected:
    void Start() override;

  private:
    eng::Vec2 pressAt_{};
    bool isTouching_ = false;
};

}  // namespace legacy
}  // namespace game
