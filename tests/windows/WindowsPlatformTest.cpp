// The Windows platform layer under wine or Windows: the program folder, the
// user, the clock, and pauses and tones that last as long as asked.

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>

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
// default timer tick of 15.6 ms that takes about 5 s instead of 2.3 s.
TEST(WindowsPlatform, SevenMillisecondPausesOfTheTableBuildTakeAboutTwoAndAHalfSeconds) {
    WindowsPlatform platform;
    double taken = secondsTaken([&] {
        for (int day = 1; day <= 329; ++day) platform.pause(7);
    });
    std::printf("329 pauses of 7 ms: %.2f s\n", taken);
    EXPECT_GE(taken, 2.3);
    EXPECT_LT(taken, 3.5);
}

// Beep returns at once where there is no speaker (wine); the tone still
// takes its time, so the run's end signal keeps its length.
TEST(WindowsPlatform, TonesLastTheirDurationEvenWithoutASpeaker) {
    WindowsPlatform platform;
    double taken = secondsTaken([&] { platform.playTones({{880, 150}, {440, 100}, {660, 0}}); });
    std::printf("tones of 150 + 100 + 0 ms: %.3f s\n", taken);
    EXPECT_GE(taken, 0.25);
    EXPECT_LT(taken, 0.6);
}

}  // namespace
}  // namespace varerazezidedev
