#pragma once
// A platform with a clock the test sets, a fixed program folder and user,
// and pauses and tones that are only recorded.

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace varerazezidedev::testing {

class FakePlatform : public Platform {
public:
    std::string folder = "/tmp/";
    std::string documents;  // none unless a test sets one
    std::string documentsShown;  // how the user knows it; the folder itself when empty
    std::string user = "anna";
    LocalDateTime now{2008, 1, 6, 9, 5, 3};
    std::int64_t utcSeconds = 1199606703;  // 2008-01-06 08:05:03 UTC, `now` in MEZ
    std::vector<int> pauses;              // every pause, in milliseconds
    std::vector<std::vector<Tone>> toneSequences;

    std::string programFolder() override { return folder; }
    std::string documentsFolder() override { return documents; }
    std::string documentsFolderShownAs() override {
        return documentsShown.empty() ? documents : documentsShown;
    }
    std::string userName() override { return user; }
    LocalDateTime localNow() override { return now; }
    std::int64_t utcSecondsSince1970() override { return utcSeconds; }
    void pause(int milliseconds) override { pauses.push_back(milliseconds); }
    void playTones(const std::vector<Tone>& tones) override { toneSequences.push_back(tones); }
};

}  // namespace varerazezidedev::testing
