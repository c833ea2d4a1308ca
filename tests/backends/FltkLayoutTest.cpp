// The main form as the FLTK backend lays it out on the display of $DISPLAY,
// at the DPI the desktop sets there (Xft.dpi): every caption and text is
// measured in the font it is drawn with and must fit the room its control
// leaves for it. The window tests run this on displays of 96, 144 and 192
// DPI; without a display there is nothing to measure.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "backends/fltk/DisplayScale.h"
#include "backends/fltk/FltkToolkit.h"
#include "toolkit/ControlIds.h"
#include "form/MainForm.h"
#include "form/ProgramState.h"

namespace varerazezidedev {
namespace {

TEST(FltkLayout, EveryCaptionOfTheFormFitsItsControlAtTheDesktopsScale) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    ProgramState state;
    // Long texts the hint lines start with: the widest greeting with a
    // long user name, the start time with two-digit numbers.
    state.startup.greetingText = "Guten Morgen Hans-Joachim Schmidt !";
    state.startup.startTimeText = "23 Uhr, 59 Min, 59 Sek.";
    state.startup.buildDateText = "28.12.26";
    FltkToolkit toolkit;
    ASSERT_TRUE(buildMainForm(state, toolkit));
    std::printf("laid out at %d DPI\n", toolkit.dpi());

    const struct {
        int id;
        const char* what;
    } controls[] = {
        {ids::PlaceNameLabel, "Ortsname"},
        {ids::YearLabel, "Jahr"},
        {ids::SummerTimeLabel, "Sommerzeitumstellung"},
        {ids::SummerTimeBox, "Ja"},
        {ids::CoordinatesFrame, "geografische Koordinaten"},
        {ids::ExampleLabel, "Eingabebeispiele"},
        {ids::DecimalOption, "im 10 er - System"},
        {ids::SexagesimalOption, "im 60 er - System"},
        {ids::LatitudeLabel, "Breitengrad"},
        {ids::NorthOption, "nord"},
        {ids::SouthOption, "süd"},
        {ids::LongitudeLabel, "Längengrad"},
        {ids::EastOption, "ost"},
        {ids::WestOption, "west"},
        {ids::TimeZoneLabel, "Zeitzone"},
        {ids::SmallPrintOption, "Kleine Schrift"},
        {ids::LargePrintOption, "Große Schrift"},
        {ids::RestartButton, "Neustart"},
        {ids::CalculateButton, "Berechnen"},
        {ids::EndButton, "Ende"},
        {ids::HelpButton, "Hilfe"},
        {ids::MapButton, "Zeitzonenkarte"},
        {ids::HintsFrame, "Hinweise"},
        {ids::TodayLine, "greeting"},
        {ids::CalendarStatusLine, "start time"},
        {ids::SaveNoticeLine, "build date"},
    };
    for (const auto& control : controls) {
        const FltkToolkit::TextFit fit = toolkit.textFitOf(control.id);
        std::printf("%-26s text %4d  room %4d  font %2d\n", control.what, fit.textPixels,
                    fit.roomPixels, fit.fontSize);
        EXPECT_GT(fit.textPixels, 0) << control.what << ": nothing measured";
        EXPECT_LE(fit.textPixels, fit.roomPixels)
            << control.what << ": want at most " << fit.roomPixels << " pixels, got "
            << fit.textPixels << " at " << toolkit.dpi() << " DPI";
        // A caption drawn smaller than three quarters of the form's font
        // would no longer read as part of the form.
        EXPECT_GE(fit.fontSize * 4, scaledLength(11, toolkit.dpi()) * 3) << control.what;
    }
    // The longest zone name of the database shows whole in the time-zone field.
    toolkit.setText(ids::TimeZoneField, "America/Argentina/ComodRivadavia");
    const FltkToolkit::TextFit zone = toolkit.textFitOf(ids::TimeZoneField);
    std::printf("%-26s text %4d  room %4d  font %2d\n", "zone name", zone.textPixels, zone.roomPixels,
                zone.fontSize);
    EXPECT_GT(zone.textPixels, 0);
    EXPECT_LE(zone.textPixels, zone.roomPixels) << "America/Argentina/ComodRivadavia at " << toolkit.dpi() << " DPI";
    // The options of one group in one font, whichever of them needed a
    // smaller one.
    const int groups[][2] = {{ids::DecimalOption, ids::SexagesimalOption},
                             {ids::NorthOption, ids::SouthOption},
                             {ids::EastOption, ids::WestOption},
                             {ids::SmallPrintOption, ids::LargePrintOption}};
    for (const auto& group : groups) {
        EXPECT_EQ(toolkit.textFitOf(group[0]).fontSize, toolkit.textFitOf(group[1]).fontSize)
            << "options " << group[0] << " and " << group[1];
    }
}

}  // namespace
}  // namespace varerazezidedev
