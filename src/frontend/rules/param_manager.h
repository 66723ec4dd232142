// The match rules panel of the home menu: four switches (gravity, instant knock-out, energy
// shield, bullets hitting walls) and three sliders (damage multiplier, jump time, jump force).
// Every change is written at once into the game state; the home menu saves the rules when the
// panel is left (MenuManager.returnParam).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widgets.h"
#include "state/game_manager.h"

namespace game {

class ParamManager : public eng::Behaviour<ParamManager> {
  public:
    eng::Ref<eng::GameObject> iconCollisionOn, iconCollisionOff, iconKoOn, iconKoOff, iconShieldOn,
        iconShieldOff;
    // The "ON" / "OFF" state texts of the four switches.
    eng::Ref<eng::Text> gravityOn, instantKo, energyShieldOn, bulletCollOn;
    // Switch titles and their two state marks (0 shown with "ON", 1 with "OFF").
    eng::Ref<eng::Text> Gravity;
    std::array<eng::Ref<eng::GameObject>, 2> ON_OFF_G;
    eng::Ref<eng::Text> Damage;
    std::array<eng::Ref<eng::GameObject>, 2> ON_OFF_D;
    eng::Ref<eng::Text> Shield;
    std::array<eng::Ref<eng::GameObject>, 2> ON_OFF_S;
    eng::Ref<eng::Text> bullet;
    std::array<eng::Ref<eng::GameObject>, 2> ON_OFF_B;
    std::array<eng::Ref<eng::Text>, 2> DamMult;
    eng::Ref<eng::Slider> DamMultbar;
    std::array<eng::Ref<eng::Text>, 2> JumpTime;
    eng::Ref<eng::Slider> JumpTimebar;
    std::array<eng::Ref<eng::Text>, 2> JumpForce;
    eng::Ref<eng::Slider> JumpForcebar;
    // Fill gauges of the three sliders.
    eng::Ref<eng::Image> DamBar, JumpTimeBar, JumpForceBar;
    // The home menu's object (found by its name "MenuManager" when unset); its audio source,
    // the menu's effects source, plays the panel's beeps.
    eng::Ref<eng::GameObject> Menumanaj;
    eng::Ref<GameManager> Gmanaj;
    eng::Ref<eng::GameObject> GravityImage, DamageImage, ShieldImage;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr clickSound;
    // Last slider value written, shared by the three sliders.
    float pastVal = 0;

    // The menu's beeps: a value change and the default button.
    eng::ClipPtr Bip1, ButtonPress1;

    void InitParam();
    void defaultSettings();
    void damMultChange(float v);
    void JumpTimeChange(float v);
    void JumpForceChange(float v);
    // A touch that just began at a screen point: toggles the switch under it, if any.
    void checkTouch(float x, float y, float z);
    // The back button: asks the home menu to leave the panel (its returnParam).
    void Back();

    // The "x" text of a damage multiplier, and the short decimal form of the slider values.
    static std::string ShortNumber(float value);
    // v x 5 rounded to the nearest tenth, a half to the even tenth.
    static float DamageFromSlider(float v);

    bool CallMethod(std::string_view method) override;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    // Applies the switch whose hit area has that name; false for another name.
    bool Toggle(std::string_view name);
    void Click(bool audible);
    void PlayMenu(const eng::ClipPtr& clip);
    bool bound_ = false;
};

}  // namespace game
