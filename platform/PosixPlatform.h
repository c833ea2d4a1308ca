#pragma once
// The platform on Linux and other POSIX systems: the program folder from
// /proc/self/exe, the user of the effective user id, the local clock,
// nanosleep pauses and tones through ALSA.

#include "platform/Platform.h"

namespace varerazezidedev {

class PosixPlatform : public Platform {
public:
    std::string programFolder() override;
    // The name of the effective user (getlogin() gives nothing outside a
    // login session, as under a service or in CI).
    std::string userName() override;
    LocalDateTime localNow() override;
    void pause(int milliseconds) override;
    // Through the default ALSA device; where none opens, a pause of the
    // tones' total length.
    void playTones(const std::vector<Tone>& tones) override;
};

}  // namespace varerazezidedev
