// The Windows platform layer under wine or Windows: the program folder, the
// user, the clock, and pauses and tones that last as long as asked.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/WideText.h"
#include "platform/WindowsPlatform.h"

namespace varerazezidedev {
namespace {

double secondsTaken(const std::function<void()>& action) {
    auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(WindowsPlatform, ProgramFolderIsTheExecutablesFolderWithItsBackslash) {
    WindowsPlatform platform;
    std::string folder = platform.programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '\\');
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    EXPECT_EQ(std::string(path).rfind(folder, 0), 0u) << path;
    EXPECT_EQ(std::string(path).find('\\', folder.size()), std::string::npos) << path;
}

TEST(WindowsPlatform, UserAndClockComeFromTheSystem) {
    WindowsPlatform platform;
    EXPECT_FALSE(platform.userName().empty());
    SYSTEMTIME before;
    GetLocalTime(&before);
    LocalDateTime now = platform.localNow();
    EXPECT_EQ(now.year, before.wYear);
    EXPECT_EQ(now.month, before.wMonth);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_LE(now.hour, 23);
    EXPECT_LE(now.second, 59);
}

// The table build pauses 7 ms after each of 329 days. At the system's
// default timer tick of 15.6 ms every pause lasts 15.6 ms or more, about 5 s
// in all instead of 2.3 s. A loaded machine lengthens some pauses, and so the
// whole, but not the usual one: the median judges the timer.
TEST(WindowsPlatform, SevenMillisecondPausesOfTheTableBuildTakeAboutTwoAndAHalfSeconds) {
    WindowsPlatform platform;
    std::vector<double> pauses;
    double taken = secondsTaken([&] {
        for (int day = 1; day <= 329; ++day) pauses.push_back(secondsTaken([&] { platform.pause(7); }));
    });
    std::sort(pauses.begin(), pauses.end());
    const double median = pauses[pauses.size() / 2];
    std::printf("329 pauses of 7 ms: %.2f s, the median %.1f ms\n", taken, median * 1000);
    EXPECT_GE(taken, 329 * 0.007);
    EXPECT_LT(median, 0.012) << "the pauses follow a coarse timer tick";
}

// Beep returns at once where there is no speaker (wine); the tone still
// takes its time, so the run's end signal keeps its length.
TEST(WindowsPlatform, TonesLastTheirDurationEvenWithoutASpeaker) {
    WindowsPlatform platform;
    double taken = secondsTaken([&] { platform.playTones({{880, 150}, {440, 100}, {660, 0}}); });
    std::printf("tones of 150 + 100 + 0 ms: %.3f s\n", taken);
    EXPECT_GE(taken, 0.25);
    EXPECT_LT(taken, 2.0) << "far longer than the tones";
}

// The program's Windows-1252 texts and the system's UTF-16, whatever the
// system's ANSI code page: what Windows-1252 holds goes both ways unchanged;
// what it lacks becomes one SUB per character, never a look-alike.
TEST(WideText, Windows1252AndUtf16MeetAtTheSystemsEdge) {
    struct Case { std::wstring wide; std::string cp1252; bool bothWays; };
    const Case cases[] = {
        {L"G\u00f6rlitz", "G\xf6rlitz", true},
        {L"L\u00e4ngengrad s\u00fcd Gro\u00dfe 9\u00b010'30''", "L\xe4ngengrad s\xfc" "d Gro\xdf" "e 9\xb0" "10'30''", true},
        {L"\u20ac \u201e\u201c \u2013 \u0160\u017d\u0178", "\x80 \x84\x93 \x96 \x8a\x8e\x9f", true},
        {L"\u0081\u008d\u008f\u0090\u009d", "\x81\x8d\x8f\x90\x9d", true},
        {L"\u0141\u00f3d\u017a", "\x1a\xf3" "d\x1a", false},          // Łódź: Ł and ź are not Windows-1252
        {L"\u0150\u0151 \u0391 \u2212", "\x1a\x1a \x1a \x1a", false},  // no best fit: Ő is not O, − is not -
        {L"a\U0001F600b", "a\x1a" "b", false},                          // a character beyond the basic plane is one SUB
        {std::wstring(L"x") + wchar_t(0xD800) + L"y", "x\x1ay", false},  // an unpaired surrogate
        {L"\ufffd", "\x1a", true},  // a lost character, shown again in a rebuilt form
        {L"", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wideToCp1252(c.wide), c.cp1252) << c.cp1252;
        if (c.bothWays) {
            EXPECT_EQ(cp1252ToWide(c.cp1252), c.wide) << c.cp1252;
        }
    }
    EXPECT_EQ(wideToUtf8(L"\u0141\u00f3d\u017a Preis\u20ac"), "\xc5\x81\xc3\xb3" "d\xc5\xba Preis\xe2\x82\xac");
    EXPECT_EQ(utf8ToWide("\xc3\x84pfel und \xc3\x96l"), L"\u00c4pfel und \u00d6l");
}

// Every character of the basic plane: SUB exactly where Windows-1252 has no
// byte for it, and otherwise the byte that reads back as the same character.
TEST(WideText, EveryCharacterWindows1252LacksBecomesTheSubstitute) {
    int substituted = 0;
    for (unsigned codePoint = 1; codePoint <= 0xFFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
        const std::wstring wide(1, static_cast<wchar_t>(codePoint));
        const std::string byte = wideToCp1252(wide);
        ASSERT_EQ(byte.size(), 1u) << std::hex << codePoint;
        if (!representableInCp1252(codePoint)) {
            ASSERT_EQ(byte[0], substituteCharacter) << std::hex << codePoint;
            ++substituted;
        } else if (codePoint == 0x2032 || codePoint == 0x2033) {
            // The prime and double prime, the signs of minutes and seconds.
            ASSERT_EQ(byte, codePoint == 0x2032 ? "'" : "\"") << std::hex << codePoint;
        } else if (codePoint != 0x1A) {  // SUB reads back as U+FFFD
            ASSERT_EQ(cp1252ToWide(byte), wide) << std::hex << codePoint;
        }
    }
    // All but the surrogates, the 255 characters of Windows-1252 and the two primes.
    EXPECT_EQ(substituted, 0xFFFF - 0x800 - 255 - 2);
}

}  // namespace
}  // namespace varerazezidedev
