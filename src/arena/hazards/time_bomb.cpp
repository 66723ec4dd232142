/*
 * Runs the bomb's countdown from one repeating call. Start draws the seconds, schedules
 * Bommbedelay by name and looks up the body and the sound source; that call then either takes a
 * second off or finishes the bomb. The explosion flag is set last and turns later repeats into
 * no-ops.
 */
#include "arena/hazards/time_bomb.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void TimeBomb::Start() {
    timeToActivate = eng::Random::Range(kMinSeconds, kMaxSeconds + 1);
    InvokeRepeating("Bommbedelay", kFirstCall, kPeriod);
    rb = GetComponent<eng::Rigidbody2D>();
    if (auto* o = world().Find("SoundEffect")) source = o->GetComponent<eng::AudioSource>();
}

bool TimeBomb::MatchOver() const {
    const eng::GameObject* end = world().Find("EndMessage");
    if (!end || !end->activeInHierarchy()) return false;
    const auto* sr = end->GetComponent<eng::SpriteRenderer>();
    return sr && sr->enabled();
}

void TimeBomb::Bommbedelay() {
    if (explosion) return;
    auto* text = TimeBombe ? TimeBombe->GetComponent<eng::TextMesh>() : nullptr;
    // Zero is shown for a full second before the end. A draw of 25 shows 24 at 0.1 seconds and 0
    // at 24.1, and explodes at 25.1.
    if (timeToActivate != 0) {
        --timeToActivate;
        if (text) text->text = std::to_string(timeToActivate);
        return;
    }
    if (!MatchOver()) {
        if (Explosion) Explosion->SetActive(true);
        if (source && PowerAbility) source->PlayOneShot(PowerAbility);
    }
    if (rb) rb->SetConstraints(eng::FreezeAll);
    if (text) text->text.clear();
    if (auto* sr = GetComponent<eng::SpriteRenderer>()) sr->SetEnabled(false);
    explosion = true;
}

bool TimeBomb::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"Bommbedelay", &TimeBomb::Bommbedelay}});
}

}  // namespace game
