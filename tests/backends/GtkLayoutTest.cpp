// The main form as the GTK backend lays it out on the display of $DISPLAY,
// at the DPI the desktop sets there (Xft.dpi): every caption and text is
// measured in the font it is drawn with and must fit the room its control
// leaves for it. The window tests run this on displays of 96, 144 and 192
// DPI; without a display there is nothing to measure.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/gtk/DisplayScale.h"
#include "backends/gtk/GtkToolkit.h"
#include "toolkit/ControlIds.h"
#include "form/MainForm.h"
#include "form/ProgramState.h"
#include "form/RunNotices.h"
#include "platform/Cp1252.h"

namespace varerazezidedev {
namespace {

TEST(GtkLayout, EveryCaptionOfTheFormFitsItsControlAtTheDesktopsScale) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    ProgramState state;
    // Long texts the hint lines start with: the widest greeting with a
    // long user name, the start time with two-digit numbers.
    state.startup.greetingText = "Guten Morgen Hans-Joachim Schmidt !";
    state.startup.startTimeText = "23 Uhr, 59 Min, 59 Sek.";
    state.startup.buildDateText = "28.12.26";
    GtkToolkit toolkit;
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
        const GtkToolkit::TextFit fit = toolkit.textFitOf(control.id);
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
    const GtkToolkit::TextFit zone = toolkit.textFitOf(ids::TimeZoneField);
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

// The save notice of 25-character file names in the documents folder and in
// the program folder: whatever gives way, both names stand whole in the
// line, in a font of at least three quarters of the form's (rounded down,
// as the toolkit rounds it). The widest
// letters Windows-1252 has ("@", "W") fill the names that test the last
// steps.
TEST(GtkLayout, TheSaveNoticeNamesBothFilesWholeAtTheDesktopsScale) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    ProgramState state;
    GtkToolkit toolkit;
    ASSERT_TRUE(buildMainForm(state, toolkit));
    SaveFolder documents("/home/anna/Dokumente/");
    documents.shownAs = "~/Dokumente/";
    const SaveFolder program("/opt/varerazezidedev/bin/");
    const std::vector<std::string> places = {"K\xD6LN", "M\xD6NCHENGLADBACH", "FRANKFURT AM MAIN HAUPTBA",
                                             "W\xD6RTH AM MAIN WANNENM\xDCHLE", std::string(25, 'W'),
                                             std::string(25, '@')};
    for (const SaveFolder* folder : {static_cast<const SaveFolder*>(&documents), &program}) {
        for (const std::string& place : places) {
            const std::string rtf = place + ".RTF";
            const std::string notice = fittedSaveNotice(toolkit, ids::SaveNoticeLine, hintLineWidth, *folder,
                                                        savedFileNames(*folder, rtf, *folder, place + ".pdf"));
            toolkit.setText(ids::SaveNoticeLine, notice);
            const GtkToolkit::TextFit fit = toolkit.textFitOf(ids::SaveNoticeLine);
            std::printf("%4d of %4d pixels at %2d: %s\n", fit.textPixels, fit.roomPixels, fit.fontSize,
                        cp1252ToUtf8(notice).c_str());
            EXPECT_NE(notice.find(rtf + " und "), std::string::npos) << notice;
            EXPECT_EQ(notice.substr(notice.size() - 4), ".pdf") << notice;
            EXPECT_LE(fit.textPixels, fit.roomPixels) << notice << " at " << toolkit.dpi() << " DPI";
            // The smallest font the toolkit draws a text in.
            EXPECT_GE(fit.fontSize, scaledLength(11, toolkit.dpi()) * 3 / 4) << notice;
        }
    }
}

}  // namespace
}  // namespace varerazezidedev
