#pragma once
// Tones as sine waves through the default ALSA playback device.

#include <cstdint>
#include <vector>

#include "platform/Platform.h"

namespace varerazezidedev {

// The sample rate of the tones, in Hz.
constexpr int toneSampleRate = 44100;

// The tones one after another as signed 16-bit mono samples at
// `toneSampleRate`: each a sine of its frequency, faded in and out over a
// few milliseconds so that the joins do not click.
std::vector<std::int16_t> toneSamples(const std::vector<Tone>& tones);

// Plays the tones in one stream and returns when they have ended. False
// when no playback device opens (nothing has sounded then); ALSA's own
// error messages are kept off the terminal.
bool playTonesThroughAlsa(const std::vector<Tone>& tones);

}  // namespace varerazezidedev
