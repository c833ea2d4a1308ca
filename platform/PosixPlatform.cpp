#include "platform/PosixPlatform.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/AlsaTones.h"
#include "platform/Cp1252.h"

namespace varerazezidedev {

std::string PosixPlatform::programFolder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0) return "./";
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

std::string PosixPlatform::userName() {
    const passwd* entry = getpwuid(geteuid());
    if (entry == nullptr || entry->pw_name == nullptr) return "";
    return utf8ToCp1252(entry->pw_name);
}

LocalDateTime PosixPlatform::localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDateTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    return result;
}

void PosixPlatform::pause(int milliseconds) {
    if (milliseconds <= 0) return;
    timespec remaining{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    // A signal cuts nanosleep short; sleep on for what is left.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

void PosixPlatform::playTones(const std::vector<Tone>& tones) {
    if (playTonesThroughAlsa(tones)) return;
    int totalMs = 0;
    for (const Tone& tone : tones) totalMs += tone.durationMs;
    pause(totalMs);
}

}  // namespace varerazezidedev
