// The older weapons' own sounds, made when a mixer first plays them and kept for the run: "zap"
// (an electric crackle), "roar" (a low fiery rumble), "jet" (a rushing burner), "whirr" (a
// spinning blade), "chime" (a bright crystal), "crunch" (ice or rock breaking), "boing" (a springy
// pop). The shared bank's sounds ("hit", "clash", "whoosh", "explosion", "jump") serve the rest.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace game::legacy {

// A clip by name: one of ours above, else the shared bank's (null and a log line when neither).
eng::ClipPtr Sound(const std::string& name);

}  // namespace game::legacy
