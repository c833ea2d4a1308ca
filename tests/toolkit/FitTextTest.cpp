// Texts shortened in the middle with "…" to fit their label.

#include <gtest/gtest.h>

#include <string>

#include "toolkit/ControlIds.h"
#include "toolkit/FitText.h"
#include "tests/support/ScriptedToolkit.h"

namespace varerazezidedev {
namespace {

using testing::ScriptedToolkit;

class LabelFixture : public ::testing::Test {
protected:
    // The label has to exist because the scripted textWidth throws for an unknown id. Its width of
    // 290 is also the width used in the last case below.
    void SetUp() override {
        toolkit.openWindow(ids::MainWindow, 0, 0, 325, 420, "", WindowKind::Resizable);
        toolkit.createLabel(ids::HintLine3, 15, 360, 290, 20, "", LabelAlignment::Left);
    }
    ScriptedToolkit toolkit;  // every character 6 pixels wide, "…" too
};

TEST_F(LabelFixture, ShortensInTheMiddleToTheWidthGiven) {
    struct Case { const char* text; int width; const char* want; const char* what; };
    // At 6 pixels a character, 59 pixels hold 9: the ellipsis and 8 letters, 4 from each end. 48
    // pixels hold 8, so 7 letters split 4 and 3. A letter right after \x85 must not be a hex
    // digit, or it would become part of the escape.
    const Case cases[] = {
        {"abcdefghij", 60, "abcdefghij", "fits exactly"},
        {"abcdefghij", 59, "abcd\x85ghij", "one pixel short: start and end around the ellipsis"},
        {"abcdefghij", 48, "abcd\x85hij", "an odd count left: the start keeps it"},
        {"abcdefghij", 12, "a\x85", "two characters' room"},
        {"abcdefghij", 6, "\x85", "room for the ellipsis only"},
        {"abcdefghij", 0, "\x85", "no room at all"},
        {"", 0, "", "an empty text always fits"},
        {"speichere: /home/anna/Dokumente/Agnihotra/ABCDEFGHIJKLMNOPQRSTUVWXY.RTF", 290,
         "speichere: /home/anna/Do\x85GHIJKLMNOPQRSTUVWXY.RTF", "the save notice in its hint line"},
    };
    for (const Case& c : cases) {
        const std::string got = fitText(toolkit, ids::HintLine3, c.text, c.width);
        EXPECT_EQ(got, c.want) << c.what;
        // The ellipsis remains even at width 0, so a result may take 6 pixels where less was
        // given.
        EXPECT_LE(toolkit.textWidth(ids::HintLine3, got), std::max(c.width, 6)) << c.what;
    }
}

// A font whose letters differ in width: what fits is measured, not counted.
class ProportionalToolkit : public ScriptedToolkit {
public:
    // The id is ignored, so unlike the base class this works without any window or control.
    int textWidth(int, const std::string& text) override {
        int width = 0;
        for (char c : text) width += c == 'W' ? 20 : c == 'i' ? 2 : 6;
        return width;
    }
};

TEST(FitText, MeasuresInTheControlsFont) {
    // Five letters would split into "WWW" and "ii", 70 pixels, so four remain, although "WW" with
    // "iii" would take only 52.
    ProportionalToolkit toolkit;
    // 5 x 20 + 5 x 2 = 110 pixels; "WW" + "…" + "ii" takes 50, a third W 70.
    EXPECT_EQ(fitText(toolkit, ids::HintLine3, "WWWWWiiiii", 60), "WW\x85ii");
    EXPECT_EQ(fitText(toolkit, ids::HintLine3, "iiiiiiiiiiiiiiiiiiii", 40), "iiiiiiiiiiiiiiiiiiii")
        << "20 narrow letters fit where a count of 6-pixel characters would not";
}

}  // namespace
}  // namespace varerazezidedev
