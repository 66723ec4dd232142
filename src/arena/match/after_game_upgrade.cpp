/*
 * Fills and times the texts, bar and sounds that report a match's gains. Setters write their texts
 * at once or store a value, and leave showing a gain to methods run later through Invoke. Those
 * read the fields and the game state when they run, not when they were scheduled, so a change made
 * in between still reaches the screen.
 */
#include "arena/match/after_game_upgrade.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/tween.h"
#include "state/game_manager.h"

namespace game {

namespace {
void Write(const std::array<eng::Ref<eng::Text>, 2>& pair, const std::string& text) {
    if (eng::Text* front = pair[0].get()) front->text = text;
    if (eng::Text* shadow = pair[1].get()) shadow->text = text;
}

void ShowObject(const eng::Ref<eng::Text>& text) {
    if (eng::Text* t = text.get()) t->gameObject()->SetActive(true);
}
}  // namespace

void AfterGameUpgrade::Awake() {
    if (auto* obj = world().Find("SoundEffect")) source = obj->GetComponent<eng::AudioSource>();
    if (auto* obj = world().Find("GameManager")) Gmanag = obj->GetComponent<GameManager>();
    if (!Gmanag) Gmanag = GameManager::instance;
}

void AfterGameUpgrade::Show() {
    eng::GameObject* panel = gameObject();
    if (panel->activeSelf()) return;
    // The scale is zeroed before the panel is switched on, so that it grows from nothing instead
    // of flashing up at full size.
    panel->transform().SetLocalScale({0, 0, 0});
    panel->SetActive(true);
    eng::Tween::Scale(panel, {1, 1, 1}, kOpenSeconds).SetEase(eng::Ease::EaseOut);
}

void AfterGameUpgrade::GoldF(int value) {
    Write(Golds, std::to_string(value));
}

void AfterGameUpgrade::addGoldF(int value) {
    Write(addGold, "+" + std::to_string(value));
    // Starts the timer of the experience text too: addExpF only writes that text, which stays
    // hidden unless addGoldF is called as well.
    Invoke("timeAff", kShowTime);
    Invoke("timeAffExp", kExpTime);
    Invoke("soundCoin", kCoinSoundTime);
}

void AfterGameUpgrade::addExpF(int value) {
    eng::Log::Info("value exp + = " + std::to_string(value));
    Write(addExp, "+" + std::to_string(value) + "exp");
}

void AfterGameUpgrade::ExpF(int value) {
    levelNext = value;
    Invoke("changeLevel", kLevelTextTime);
}

void AfterGameUpgrade::changeLevel() {
    Write(Exp, "Lv " + std::to_string(levelNext));
}

void AfterGameUpgrade::LevelUp(int newLevel) {
    const std::string text = std::to_string(newLevel);
    if (eng::Text* t = levelUp[2].get()) t->text = text;
    if (eng::Text* t = levelUp[3].get()) t->text = text;
    Invoke("activateLevelUp", kLevelUpTime);
}

void AfterGameUpgrade::levelCalc(int level, int exp) {
    // exp is a running total, so the start of the level is taken off it. With starts at 100 and
    // 300, an exp of 150 fills 50 / 200 = 0.25. A zero span leaves the bar as it was.
    expNextLevelTot = LevelBarStart(level + 1);
    expLastLevelTot = LevelBarStart(level);
    const int span = expNextLevelTot - expLastLevelTot;
    if (eng::Image* bar = LevelBar.get(); bar && span != 0)
        bar->fillAmount = static_cast<float>(exp - expLastLevelTot) / static_cast<float>(span);
}

void AfterGameUpgrade::timeAff() {
    if (const GameManager* gm = Gmanag.get()) GoldF(gm->coins);
    ShowObject(addGold[0]);
    ShowObject(addGold[1]);
}

void AfterGameUpgrade::timeAffExp() {
    ShowObject(addExp[0]);
    ShowObject(addExp[1]);
}

void AfterGameUpgrade::soundCoin() {
    if (source && coin) source->PlayOneShot(coin, kSoundVolume);
}

void AfterGameUpgrade::activateLevelUp() {
    // The number and its shadow need no call here: the match set-up makes them children of the
    // banner's object.
    ShowObject(levelUp[0]);
    ShowObject(levelUp[1]);
    if (source && levelUpSound) source->PlayOneShot(levelUpSound, kSoundVolume);
}

// Holds the names that this class passes to Invoke; a method renamed here must be renamed there
// too.
bool AfterGameUpgrade::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"changeLevel", &AfterGameUpgrade::changeLevel},
                          {"timeAff", &AfterGameUpgrade::timeAff},
                          {"timeAffExp", &AfterGameUpgrade::timeAffExp},
                          {"soundCoin", &AfterGameUpgrade::soundCoin},
                          {"activateLevelUp", &AfterGameUpgrade::activateLevelUp}});
}

}  // namespace game
