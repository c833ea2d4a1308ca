#pragma once
// The platform layer of the Windows program: the module file's folder, the
// logged-on user, the local clock, pauses at millisecond resolution and the
// PC speaker's tones.

#include "platform/Platform.h"

namespace varerazezidedev {

class WindowsPlatform : public Platform {
public:
    // Raises the system timer to 1 ms for the life of the object: the
    // default tick of 15.6 ms would stretch the table build's 329 pauses of
    // 7 ms from 2.3 s to about 5 s.
    WindowsPlatform();
    ~WindowsPlatform() override;
    WindowsPlatform(const WindowsPlatform&) = delete;
    WindowsPlatform& operator=(const WindowsPlatform&) = delete;

    std::string programFolder() override;
    std::string documentsFolder() override;
    // The name Explorer shows for the Documents folder ("Dokumente" on a
    // German Windows, wherever OneDrive or a policy has moved it).
    std::string documentsFolderShownAs() override;
    std::string userName() override;
    LocalDateTime localNow() override;
    void pause(int milliseconds) override;
    // Beep blocks for the tone on a real speaker but may return at once
    // (no speaker, wine); each tone is therefore padded with a pause to its
    // full length.
    void playTones(const std::vector<Tone>& tones) override;
};

}  // namespace varerazezidedev
