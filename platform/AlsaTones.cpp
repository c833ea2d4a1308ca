#include "platform/AlsaTones.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

namespace varerazezidedev {
namespace {

// Peak amplitude: half of full scale, loud enough and far from clipping.
constexpr double toneAmplitude = 16384.0;
// Length of the fade at each end of a tone: 5 ms, short against the 100 ms
// tones and long enough to keep the start and end free of clicks.
constexpr int fadeSamples = toneSampleRate / 200;
// How much sound ALSA may buffer ahead, in microseconds.
constexpr unsigned int latencyUs = 100000;

// ALSA reports every failed lookup of a device on stderr; a machine without
// sound is normal for this program, so the reports are dropped.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::vector<std::int16_t> toneSamples(const std::vector<Tone>& tones) {
    std::vector<std::int16_t> samples;
    for (const Tone& tone : tones) {
        const int count = static_cast<int>(
            static_cast<long long>(tone.durationMs) * toneSampleRate / 1000);
        const int fade = std::min(fadeSamples, count / 2);
        const double step = 2.0 * M_PI * tone.frequencyHz / toneSampleRate;
        for (int i = 0; i < count; ++i) {
            double envelope = 1.0;
            if (i < fade) envelope = static_cast<double>(i) / fade;
            if (count - 1 - i < fade) envelope = static_cast<double>(count - 1 - i) / fade;
            samples.push_back(
                static_cast<std::int16_t>(std::lround(toneAmplitude * envelope * std::sin(step * i))));
        }
    }
    return samples;
}

bool playTonesThroughAlsa(const std::vector<Tone>& tones) {
    snd_lib_error_set_handler(ignoreAlsaError);
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return false;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                           toneSampleRate, 1, latencyUs) < 0) {
        snd_pcm_close(pcm);
        return false;
    }
    const std::vector<std::int16_t> samples = toneSamples(tones);
    std::size_t written = 0;
    while (written < samples.size()) {
        const snd_pcm_sframes_t frames =
            snd_pcm_writei(pcm, samples.data() + written, samples.size() - written);
        if (frames < 0) {
            // An underrun or a suspended device: recover once and go on;
            // anything else ends the sound early.
            if (snd_pcm_recover(pcm, static_cast<int>(frames), 1) < 0) break;
            continue;
        }
        written += static_cast<std::size_t>(frames);
    }
    snd_pcm_drain(pcm);
    snd_pcm_close(pcm);
    return true;
}

}  // namespace varerazezidedev
