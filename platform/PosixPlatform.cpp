/*
 * Answers the program's questions about the system on POSIX: where it runs, who runs it, what time
 * it is, and how to wait or sound tones. Folder lookups build on one home folder, which the
 * documents search expands and the display form shortens to a tilde. No state is kept between
 * calls, so each answer is read from the system afresh.
 */
#include "platform/PosixPlatform.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/AlsaTones.h"
#include "platform/Cp1252.h"

namespace varerazezidedev {

std::string PosixPlatform::programFolder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0) return "./";
    // readlink writes no terminating zero; its returned length alone says where the path ends.
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

namespace {

// An empty folder stays empty, so that "none known" never turns into the root "/".
std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// HOME counts only as an absolute path; otherwise the effective user's passwd entry decides, and
// empty means neither gave a folder.
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    const passwd* entry = getpwuid(geteuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

}  // namespace

std::string documentsFolderFromUserDirs(const std::string& userDirs, const std::string& home) {
    std::istringstream lines(userDirs);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        const std::string key = "XDG_DOCUMENTS_DIR=\"";
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        const std::size_t end = line.rfind('"');
        // The key ends with the opening quote. With start 0 that quote is at 18, so a last quote
        // at 18 means the value is never closed.
        if (end <= start + key.size() - 1) continue;
        std::string value = line.substr(start + key.size(), end - start - key.size());
        if (value.compare(0, 5, "$HOME") == 0) {
            value = home + value.substr(5);
        } else if (value.empty() || value[0] != '/') {
            continue;  // only "$HOME/..." and absolute paths are allowed there
        }
        // A later valid line overrides an earlier one.
        found = value;
    }
    return withSeparator(found.empty() ? home : found);
}

std::string PosixPlatform::documentsFolder() {
    const std::string home = homeFolder();
    if (home.empty()) return "";
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const std::string config =
        configHome != nullptr && configHome[0] == '/' ? configHome : home + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    std::ostringstream userDirs;
    userDirs << in.rdbuf();
    // An unreadable file counts as empty text, which yields the home folder.
    return documentsFolderFromUserDirs(in ? userDirs.str() : std::string(), home);
}

std::string withHomeAsTilde(const std::string& folder, const std::string& home) {
    std::string prefix = home;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // Trailing slashes are gone by now: home "/home/anna/" and folder "/home/anna/Dokumente/"
    // leave "/Dokumente/", giving "~/Dokumente/".
    if (prefix.empty() || folder.compare(0, prefix.size(), prefix) != 0) return folder;
    const std::string rest = folder.substr(prefix.size());
    if (!rest.empty() && rest[0] != '/') return folder;  // "/home/annabel" is not in "/home/anna"
    return "~" + rest;
}

std::string PosixPlatform::documentsFolderShownAs() {
    return withHomeAsTilde(documentsFolder(), homeFolder());
}

std::string PosixPlatform::userName() {
    const passwd* entry = getpwuid(geteuid());
    if (entry == nullptr || entry->pw_name == nullptr) return "";
    return systemTextToCp1252(entry->pw_name);
}

LocalDateTime PosixPlatform::localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDateTime result;
    // tm counts years from 1900 and months from 0.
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
    // The nanoseconds must stay below one second: 1500 ms becomes 1 s and 500000000 ns.
    timespec remaining{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    // A signal cuts nanosleep short; sleep on for what is left.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

void PosixPlatform::playTones(const std::vector<Tone>& tones) {
    if (playTonesThroughAlsa(tones)) return;
    // Waiting out the summed durations keeps the caller's timing the same without sound.
    int totalMs = 0;
    for (const Tone& tone : tones) totalMs += tone.durationMs;
    pause(totalMs);
}

}  // namespace varerazezidedev
