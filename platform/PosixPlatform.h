#pragma once
// The platform on Linux and other POSIX systems: the program folder from
// /proc/self/exe, the user of the effective user id, the local clock,
// nanosleep pauses and tones through ALSA.

#include "platform/Platform.h"

namespace varerazezidedev {

// The documents folder named by the text of a user-dirs.dirs file
// (XDG_DOCUMENTS_DIR="$HOME/Dokumente"), with trailing separator; the home
// folder where the text names none.
std::string documentsFolderFromUserDirs(const std::string& userDirs, const std::string& home);

// `folder` with the home folder at its start written "~", as shells and
// file managers name it ("~/Dokumente/"); unchanged where it lies outside
// the home folder, or the home is "/" or unknown.
std::string withHomeAsTilde(const std::string& folder, const std::string& home);

class PosixPlatform : public Platform {
public:
    std::string programFolder() override;
    std::string documentsFolder() override;
    std::string documentsFolderShownAs() override;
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
