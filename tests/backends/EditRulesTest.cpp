// What an edit field of the GTK backend makes of the text of a key press
// or a paste, before the field sees it.

#include <gtest/gtest.h>

#include <string>

#include "backends/gtk/EditRules.h"

namespace varerazezidedev {
namespace {

TEST(UpperCaseRule, CapitalsWhereWindows1252HasThem) {
    struct Case {
        const char* typed;
        const char* shown;
        const char* what;
    };
    const Case cases[] = {
        {"münchen", "MÜNCHEN", "umlaut"},
        {"äöü ÿ šœž", "ÄÖÜ Ÿ ŠŒŽ", "capitals from the 0x80 row of Windows-1252"},
        {"straße µm", "STRAßE µM", "no capital in Windows-1252: kept"},
        {"αβ €", "αβ €", "outside Windows-1252 or no letter: kept"},
        {"Zürich-Nord 12", "ZÜRICH-NORD 12", "digits, signs and capitals unchanged"},
        {"a\xFC" "b", "A\xFC" "B", "a stray byte is kept, not read as ü"},
        {"łódź", "łÓDź", "ł and ź stay: their capitals Ł and Ź are no more in Windows-1252"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(upperCaseUtf8(c.typed), c.shown) << c.what;
    }
}

TEST(DigitsOnlyRule, OnlyPlainDigitsPass) {
    for (const char* text : {"2024", "0", "0123456789"}) {
        EXPECT_TRUE(isDigitsOnly(text)) << text;
    }
    for (const char* text : {"", "+1", "-1", "0x1F", " 1", "1 ", "1.5", "12a", "١"}) {
        EXPECT_FALSE(isDigitsOnly(text)) << "'" << text << "'";
    }
}

}  // namespace
}  // namespace varerazezidedev
