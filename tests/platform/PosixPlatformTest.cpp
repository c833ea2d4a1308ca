// The POSIX platform with ALSA pointed at configurations the test writes:
// a file sink that records the samples, and no device at all.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/PosixPlatform.h"

namespace varerazezidedev {
namespace {

namespace fs = std::filesystem;

// The tones that end a saved document.
const std::vector<Tone> documentTones = {{1000, 100}, {800, 100}, {1200, 100}, {1000, 100}};

// Gives each test a scratch folder and a way to point ALSA at its own configuration. The process
// id in the folder name keeps test programs that run at the same time apart.
class AlsaConfiguration : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("platform_tests_" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    // The variable goes before the folder, so a later test does not inherit a path to a deleted
    // configuration.
    void TearDown() override {
        unsetenv("ALSA_CONFIG_PATH");
        fs::remove_all(folder_);
    }
    // Makes ALSA read only this configuration from now on. ALSA keeps what
    // it has read until the file list changes, so each test names its own.
    void useConfiguration(const std::string& text) {
        // The running test's name becomes the file name, so a second call within one test would
        // write the same path again, and ALSA might keep the earlier text.
        const fs::path file =
            folder_ / (::testing::UnitTest::GetInstance()->current_test_info()->name() +
                       std::string(".conf"));
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before ALSA can be sent to it. Call this before the platform plays anything.
        std::ofstream(file) << text;
        setenv("ALSA_CONFIG_PATH", file.c_str(), 1);
    }
    fs::path folder_;
};

// Puts 16-bit samples together from pairs of bytes, low byte first: 18 FC is 0xFC18, which as a
// signed number is -1000. An odd last byte is dropped, and a file that cannot be opened gives no
// samples, which the caller's size check catches.
std::vector<std::int16_t> readSamples(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Without the unsigned step a low byte such as FF would be widened to -1 and its set bits
        // would cover the high byte.
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        samples[i] = static_cast<std::int16_t>(low | (high << 8));
    }
    return samples;
}

// The frequency of a stretch of a sine, from its sign changes.
double frequencyOf(const std::int16_t* samples, std::size_t count, int sampleRate) {
    int crossings = 0;
    for (std::size_t i = 1; i < count; ++i) {
        // Zero counts as positive, so silence has no crossings and a sample that lands exactly on
        // zero is not counted twice.
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    }
    // A period has two sign changes. 200 crossings in 4410 samples at 44100 Hz give 100 periods in
    // a tenth of a second, 1000 Hz. One crossing more or less moves the result by 5 Hz, which is
    // why the caller allows 15.
    return crossings / 2.0 * sampleRate / static_cast<double>(count);
}

TEST_F(AlsaConfiguration, FourTonesGoIntoOneStreamAtTheirFrequencies) {
    const fs::path sink = folder_ / "tones.raw";
    // The file plugin writes the raw samples to the sink and passes them on to the null device, so
    // the test needs no sound card.
    useConfiguration("pcm.!default { type file file \"" + sink.string() +
                     "\" format raw slave { pcm { type null } } }\n");
    PosixPlatform platform;
    platform.playTones(documentTones);

    // The file is read while the platform still exists, so playTones must have delivered its last
    // sample by the time it returns.
    const std::vector<std::int16_t> samples = readSamples(sink);
    const std::size_t perTone = 44100 / 10;
    // The exact total, 17640, also shows that there is one channel and no gap between the tones.
    // It must hold before the loop, which steps through the samples by pointer.
    ASSERT_EQ(samples.size(), 4 * perTone) << "want 4 tones of 100 ms at 44100 Hz";
    for (std::size_t t = 0; t < documentTones.size(); ++t) {
        const double frequency = frequencyOf(samples.data() + t * perTone, perTone, 44100);
        EXPECT_NEAR(frequency, documentTones[t].frequencyHz, 15.0) << "tone " << t + 1;
    }
}

TEST_F(AlsaConfiguration, WithoutADeviceTheTonesLastAsLongQuietly) {
    // A configuration with nothing but a comment defines no default device, so opening one fails.
    useConfiguration("# no devices\n");
    PosixPlatform platform;
    ::testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    platform.playTones(documentTones);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const std::string chatter = ::testing::internal::GetCapturedStderr();

    // Four tones of 100 ms make 400 ms. The silent path must still wait that long; the upper limit
    // leaves room for the failed opening and a busy machine.
    EXPECT_GE(elapsed, std::chrono::milliseconds(400));
    EXPECT_LT(elapsed, std::chrono::milliseconds(1500));
    EXPECT_EQ(chatter, "") << "ALSA's error messages reached stderr";
}

TEST(PosixPlatform, ProgramFolderIsTheFolderOfTheProgramFile) {
    // The tests run in the source folder; the program file lies elsewhere.
    PosixPlatform platform;
    const std::string folder = platform.programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // This relies on the test program being called platform_tests, and on the folder ending in a
    // slash, since the name is simply appended.
    EXPECT_TRUE(fs::exists(folder + "platform_tests")) << folder;
    // Joining an empty name adds a trailing slash. Without it the two paths would differ in form
    // even for the same folder, and the check would prove nothing.
    EXPECT_NE(fs::path(folder), fs::current_path() / "");
}

TEST(PosixPlatform, PauseLastsAtLeastItsLength) {
    PosixPlatform platform;
    const auto start = std::chrono::steady_clock::now();
    platform.pause(30);
    // There is no upper limit, because a sleep may last longer on a loaded machine.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

}  // namespace
}  // namespace varerazezidedev

namespace varerazezidedev {
namespace {

TEST(PosixPlatform, DocumentsFolderFollowsUserDirs) {
    struct Case {
        const char* userDirs;
        const char* expected;
    };
    // The result ends in exactly one slash whether or not the entry had one. A missing entry, a
    // relative path or an unclosed quote falls back to the home folder.
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         "/home/anna/Dokumente/"},
        {"# written by xdg-user-dirs-update\n  XDG_DOCUMENTS_DIR=\"/srv/akten/\"\n", "/srv/akten/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/anna/"},  // the way to switch it off
        {"XDG_DOCUMENTS_DIR=\"relative/path\"\n", "/home/anna/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\n", "/home/anna/"},  // no closing quote
        {"", "/home/anna/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(documentsFolderFromUserDirs(c.userDirs, "/home/anna"), c.expected) << c.userDirs;
    }
}

TEST(PosixPlatform, HomeFolderIsShownAsTilde) {
    struct Case { const char* folder; const char* home; const char* shown; };
    // Home must match whole path parts: /home/anna is a prefix of /home/annabel but not its
    // parent. A home of "/" or an empty one shortens nothing, although either would match as a
    // plain prefix.
    const Case cases[] = {
        {"/home/anna/Dokumente/", "/home/anna", "~/Dokumente/"},
        {"/home/anna/Dokumente/", "/home/anna/", "~/Dokumente/"},
        {"/home/anna/", "/home/anna", "~/"},
        {"/home/annabel/Dokumente/", "/home/anna", "/home/annabel/Dokumente/"},
        {"/srv/Dokumente/", "/home/anna", "/srv/Dokumente/"},
        {"/Dokumente/", "/", "/Dokumente/"},
        {"/home/anna/Dokumente/", "", "/home/anna/Dokumente/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withHomeAsTilde(c.folder, c.home), c.shown) << c.folder << " in " << c.home;
    }
}

TEST(PosixPlatform, DocumentsFolderIsReadFromTheUsersConfiguration) {
    const fs::path home = fs::temp_directory_path() / ("home-" + std::to_string(getpid()));
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    const char* oldHome = std::getenv("HOME");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    // With this variable unset the configuration is looked up in .config below HOME, where the
    // test has put it.
    unsetenv("XDG_CONFIG_HOME");
    PosixPlatform platform;
    // The folder Dokumente is never created here, so the answer comes from the configuration alone
    // and does not depend on the folder existing.
    EXPECT_EQ(platform.documentsFolder(), home.string() + "/Dokumente/");
    EXPECT_EQ(platform.documentsFolderShownAs(), "~/Dokumente/");
    fs::remove(home / ".config" / "user-dirs.dirs");
    // The same platform object answers differently once the file is gone, so it must not remember
    // the folder between calls.
    EXPECT_EQ(platform.documentsFolder(), home.string() + "/");
    setenv("HOME", savedHome.c_str(), 1);
    fs::remove_all(home);
}

}  // namespace
}  // namespace varerazezidedev
