// A synthesised clip, made when a mixer first plays it: a tone gliding from one pitch to another,
// evenly in pitch, over its length, under a swell that rises and falls once. The voice gives each
// sample from the tone's phase and the time t into the clip in seconds, before the swell.
#pragma once

#include <functional>

#include "platform/audio/audio_clip.h"

namespace game::kit {

using GlideVoice = std::function<float(float phase, float t)>;
eng::ClipPtr GlideClip(const char* name, float fromHz, float toHz, float seconds, GlideVoice voice);

}  // namespace game::kit
