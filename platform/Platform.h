#pragma once
// The program's view of the operating system: the clock, the user, the
// program folder, pauses and tones. The form, the run and the document
// writers reach the system only through this interface, so that tests can
// give them a fixed clock and let pauses and tones pass at once.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace varerazezidedev {

// A local date and time as the system clock shows it.
struct LocalDateTime {
    int year = 0;
    int month = 0;   // 1 to 12
    int day = 0;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 59
};

// One tone of a sequence: frequency in Hz, duration in milliseconds.
struct Tone {
    int frequencyHz = 0;
    int durationMs = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // The folder of the program file (not the working directory), with its
    // trailing separator, UTF-8.
    virtual std::string programFolder() = 0;

    // The user's documents folder as the system names it (on Linux the XDG
    // documents directory of user-dirs, else the home folder; on Windows the
    // known folder Documents), with its trailing separator, UTF-8. It need
    // not exist yet. Empty when the system names none.
    virtual std::string documentsFolder() = 0;

    // The documents folder as the user knows it, for the save notice, with
    // its trailing separator, UTF-8: "~/Dokumente/" on Linux where it lies in
    // the home folder, the name Explorer gives it on Windows ("Dokumente\").
    // The folder itself where the system has no shorter name for it.
    virtual std::string documentsFolderShownAs() { return documentsFolder(); }

    // The logged-on user's name, Windows-1252, a character that
    // Windows-1252 lacks marked as systemTextToCp1252 does, so that the
    // greeting shows it; empty when the system reports none.
    virtual std::string userName() = 0;

    // The local date and time now.
    virtual LocalDateTime localNow() = 0;

    // Universal Time now, as whole seconds since 1 January 1970 0 h UTC.
    // Both systems' clocks count these seconds, so both platforms share
    // this reading of them.
    virtual std::int64_t utcSecondsSince1970() {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // Blocks for the given number of milliseconds.
    virtual void pause(int milliseconds) = 0;

    // Sounds the tones one after another and returns when the last has
    // ended. Where no sound device can be opened, it waits as long as the
    // tones would have lasted.
    virtual void playTones(const std::vector<Tone>& tones) = 0;
};

}  // namespace varerazezidedev

namespace varerazezidedev {

// The separator between folders in the file system's paths.
#ifdef _WIN32
constexpr char pathSeparator = '\\';
#else
constexpr char pathSeparator = '/';
#endif

}  // namespace varerazezidedev
