#include "form/MainForm.h"

#include <string>

#include "form/AuxiliaryWindows.h"
#include "form/FormFields.h"
#include "form/PlaceChooser.h"
#include "run/PlaceLookup.h"
#include "form/RunNotices.h"
#include "platform/Cp1252.h"
#include "run/CalculationRun.h"
#include "run/SaveFolders.h"
#include "toolkit/ControlIds.h"

namespace varerazezidedev {
namespace {

// Texts are Windows-1252: "\xE4" is ä, "\xFC" ü, "\xDF" ß, "\xB0" °. A hex
// escape is closed by splitting the literal where a hex digit follows.
constexpr const char* windowTitle = " Varerazezidedev";
// The date of the program's version, "04.01.27", set with its number.
#ifndef VARERAZEZIDEDEV_VERSION_DATE_TEXT
#error "VARERAZEZIDEDEV_VERSION_DATE_TEXT, the version's date, comes from the build"
#endif
constexpr const char* buildDate = VARERAZEZIDEDEV_VERSION_DATE_TEXT;
constexpr int mainWidth = 325;
constexpr int mainHeight = 420;

// The user name buffer holds this many blanks before the system fills it.
constexpr int userNameBufferLength = 1024;

std::string number(int value) { return std::to_string(value); }

// Whether the zone field still holds the zone that the nearest place gave
// other coordinates: then these coordinates look for their own.
bool coordinatesChangedUnderFoundZone(const std::optional<ZoneFromCoordinates>& found,
                                      const FormEntries& entries) {
    return found && entries.timeZoneText == found->zone &&
           (entries.latitudeText != found->latitudeText || entries.longitudeText != found->longitudeText ||
            entries.south != found->south || entries.west != found->west);
}

// What the run read and found that the form does not show yet: the
// coordinates in the notation's own writing, the hemispheres their letters
// named, and the zone of the nearest place with where it came from.
void showWhatTheRunRead(const RunResult& result, Toolkit& toolkit, ProgramState& state) {
    if (result.end == RunEnd::Refused) return;
    if (result.coordinatesRead) {
        toolkit.setText(ids::LatitudeField, result.latitudeText);
        toolkit.setText(ids::LongitudeField, result.longitudeText);
        toolkit.setState(result.south ? ids::SouthOption : ids::NorthOption, 1);
        toolkit.setState(result.west ? ids::WestOption : ids::EastOption, 1);
    }
    if (result.zoneFound) {
        toolkit.setText(ids::TimeZoneField, result.zoneFound->zone);
        toolkit.setText(ids::ExampleLabel, nearestZoneText(*result.zoneFound));
        state.zoneFromCoordinates = ZoneFromCoordinates{result.zoneFound->zone, result.latitudeText,
                                                        result.longitudeText, result.south, result.west};
    }
}

}  // namespace

const char* greetingForHour(int hour) {
    // Four tests one after another, each later one that holds replacing the
    // earlier choice.
    const char* greeting = "";
    // The limits must fall from test to test. Hour 15 passes the first three and ends as "Guten
    // Tag "; in rising order every hour below 24 would end as "Gute Nacht ". An hour of 24 or more
    // leaves the greeting empty.
    if (hour < 24) greeting = "Gute Nacht ";
    if (hour < 20) greeting = "Guten Abend ";
    if (hour < 17) greeting = "Guten Tag ";
    if (hour < 12) greeting = "Guten Morgen ";
    return greeting;
}

StartupValues determineStartupValues(Platform& platform) {
    StartupValues values;
    values.programFolder = platform.programFolder();
    const ProgramLayout layout = findProgramLayout(values.programFolder);
    values.dataFolder = layout.dataFolder;
    chooseSaveFolders(layout, values.programFolder, platform, values.documentFolder,
                      values.fallbackFolder);
    values.buildDateText = buildDate;
    values.userName = platform.userName();
    if (values.userName.empty()) values.userName.assign(userNameBufferLength, ' ');
    const LocalDateTime now = platform.localNow();
    values.startTimeText = number(now.hour) + " Uhr, " + number(now.minute) + " Min, " +
                           number(now.second) + " Sek.";
    values.greetingText = std::string(greetingForHour(now.hour)) + values.userName + " !";
    return values;
}

bool buildMainForm(const ProgramState& state, Toolkit& toolkit) {
    using namespace ids;
    const FormValues& values = state.formValues;
    const StartupValues& startup = state.startup;

    if (!toolkit.openWindow(MainWindow, 0, 0, mainWidth, mainHeight, windowTitle,
                            WindowKind::Resizable)) {
        toolkit.messageBox("Achtung!", "Das Fenster l\xE4sst sich nicht \xF6" "ffnen");
        return false;
    }
    if (!toolkit.initKeyboard()) {
        toolkit.messageBox("Achtung!", "Keine Antwort von Tastatur");
        return false;
    }

    Toolkit& t = toolkit;
    t.createLabel(PlaceNameLabel, 5, 15, 60, 20, "Ortsname", LabelAlignment::Right);
    t.createEditField(PlaceNameField, 75, 10, 230, 20, values.placeName, editRuleOf(EntryField::PlaceName));
    t.createLabel(YearLabel, 5, 40, 50, 20, "Jahr", LabelAlignment::Centre);
    t.createEditField(YearField, 75, 35, 35, 20, values.yearText, editRuleOf(EntryField::Year));
    t.createLabel(SummerTimeLabel, 115, 40, 170, 20, "Sommerzeitumstellung", LabelAlignment::Centre);
    t.createCheckBox(SummerTimeBox, 275, 30, 30, 30, "Ja");
    t.createFrame(CoordinatesFrame, 5, 60, 315, 140, "geografische Koordinaten");
    t.createLabel(ExampleLabel, 15, 80, 301, 15,
                  "Eingabebeispiele:  9.1030 (60er) und 9.175 (10er): 9\xB0" "10'30''",
                  LabelAlignment::Left);
    t.createOptionButton(DecimalOption, 95, 100, 100, 15, "im 10 er - System");
    t.createOptionButton(SexagesimalOption, 215, 100, 100, 15, "im 60 er - System ");
    t.setState(SexagesimalOption, 1);
    t.createLabel(LatitudeLabel, 15, 120, 100, 20, "Breitengrad", LabelAlignment::Left);
    t.createEditField(LatitudeField, 125, 120, 70, 20, values.latitudeText, editRuleOf(EntryField::Latitude));
    t.createOptionButton(NorthOption, 215, 120, 40, 20, "nord");
    t.createOptionButton(SouthOption, 265, 120, 40, 20, "s\xFC" "d");
    t.setState(NorthOption, 1);
    t.createLabel(LongitudeLabel, 15, 145, 80, 20, "L\xE4ngengrad", LabelAlignment::Left);
    t.createEditField(LongitudeField, 125, 145, 70, 20, values.longitudeText, editRuleOf(EntryField::Longitude));
    t.createOptionButton(EastOption, 215, 145, 40, 20, "ost");
    t.createOptionButton(WestOption, 265, 145, 40, 20, "west");
    t.setState(EastOption, 1);
    t.createLabel(TimeZoneLabel, 15, 170, 110, 20, "Zeitzone", LabelAlignment::Left);
    // Wide enough for the longest zone name, "America/Argentina/ComodRivadavia".
    t.createEditField(TimeZoneField, 125, 170, 190, 20, values.timeZoneText, editRuleOf(EntryField::TimeZone));
    t.setState(SummerTimeBox, 1);
    t.createOptionButton(SmallPrintOption, 15, 205, 300, 15,
                         " Kleine Schrift.RTF      (2 Seiten im  DIN-A4   Quer-Format)");
    t.createOptionButton(LargePrintOption, 15, 225, 300, 15,
                         " Gro\xDF" "e Schrift.RTF      (4 Seiten im  DIN-A4  L\xE4ngs-Format)");
    t.setState(SmallPrintOption, 1);
    t.createButton(RestartButton, 15, 245, 90, 25, "Neustart");
    t.createButton(CalculateButton, 120, 245, 90, 25, "Berechnen");
    t.createButton(EndButton, 225, 245, 90, 25, "Ende");
    t.createButton(HelpButton, 15, 275, 90, 25, "Hilfe");
    t.createButton(MapButton, 120, 275, 195, 25, "Zeitzonenkarte");
    t.createFrame(HintsFrame, 5, 305, 315, 80, "Hinweise");
    t.createLabel(TodayLine, 15, 320, hintLineWidth, 20, startup.greetingText, LabelAlignment::Left);
    t.createLabel(CalendarStatusLine, 15, 340, hintLineWidth, 20, "Es ist: " + startup.startTimeText, LabelAlignment::Left);
    t.createLabel(SaveNoticeLine, 15, 360, hintLineWidth, 20,
                  "letzte Programm\xE4nderung am: " + startup.buildDateText, LabelAlignment::Left);
    t.createProgressBar(ProgressBar, 5, 390, 315, 20, 1, 370);
    t.setAccessibleName(ProgressBar, "Fortschritt");
    return true;
}

int runProgram(ProgramState& state, Toolkit& toolkit, Platform& platform) {
    state.startup = determineStartupValues(platform);
    resetFormValues(state.formValues, platform);
    const RunSettings settings{state.startup.documentFolder, true, state.startup.fallbackFolder};

    bool formShown = buildMainForm(state, toolkit);
    while (formShown) {
        const EventKind event = toolkit.waitEvent();
        // The auxiliary windows wait for their own close requests, so one
        // that reaches this loop is the main window's.
        if (event == EventKind::CloseRequest) break;
        if (event != EventKind::ControlEvent) continue;

        const int control = toolkit.eventControl();
        if (control == ids::EndButton) break;
        if (control == ids::MapButton) {
            showMap(state, toolkit);
        } else if (control == ids::HelpButton) {
            showHelp(state, toolkit);
        } else if (control == ids::CalculateButton) {
            // A place typed without coordinates is looked up first; one
            // left in the chooser starts no run.
            FormEntries entries = readFormEntries(toolkit);
            const PlaceLookup place = lookUpTypedPlace(toolkit, state, entries);
            if (place.outcome == PlaceLookupOutcome::Cancelled) continue;
            if (coordinatesChangedUnderFoundZone(state.zoneFromCoordinates, entries)) entries.timeZoneText.clear();
            RunSettings runSettings = settings;
            runSettings.missingEntryNote = place.missingEntryNote;
            // An empty zone field, or "auto", takes the zone of the place
            // nearest to the coordinates.
            runSettings.nearestZone = [&state](double latitude, double longitude) {
                return nearestZoneOf(state.gazetteer, state.startup.dataFolder, latitude, longitude);
            };
            // The form takes nothing while the run works: a second click on
            // "Berechnen", a "Neustart" or keys typed meanwhile would
            // otherwise act once the run is over.
            toolkit.setInputEnabled(ids::MainWindow, false);
            const RunResult result = runCalculation(platform, entries, state.formValues,
                                                    state.calculation, runSettings, formRunProgress(toolkit));
            showWhatTheRunRead(result, toolkit, state);
            const RunOutcome outcome = showRunResult(result, settings.pauses, toolkit, platform);
            toolkit.discardPendingInput();
            toolkit.setInputEnabled(ids::MainWindow, true);
            if (outcome == RunOutcome::Abandoned) formShown = buildMainForm(state, toolkit);
        } else if (control == ids::RestartButton) {
            resetFormValues(state.formValues, platform);
            state.filledPlace.reset();
            state.zoneFromCoordinates.reset();
            formShown = buildMainForm(state, toolkit);
        }
    }

    // The end: every window closed, highest identifier first. A form that
    // could not be shown is a failure, for whoever started the program.
    for (int window : {ids::MapWindow, ids::HelpWindow, ids::MainWindow}) toolkit.closeWindow(window);
    toolkit.releaseKeyboard();
    return formShown ? 0 : 1;
}

}  // namespace varerazezidedev
