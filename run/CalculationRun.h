#pragma once
// "Berechnen": from the form's entries to the saved document.
//
// The run is given the five texts and the choices, stores the texts in
// the form values, checks them in a fixed order, converts the coordinates,
// applies the calendar rules, builds the year table, composes the document
// of the chosen style and saves it with its PDF beside it (or the calendar
// or spreadsheet file or the PDF alone that the settings ask for instead),
// and returns what came of it. It shows nothing: the form shows the result
// (form/RunNotices.h), the companion prints it. Only the build's progress and
// the status line before it are handed out while the run works, so that a
// window can follow the year as it is built.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/CalculationState.h"
#include "documents/DocumentFile.h"
#include "documents/DocumentSaving.h"
#include "run/FormEntries.h"
#include "run/FormValues.h"
#include "run/SaveMessages.h"
#include "platform/Platform.h"

namespace varerazezidedev {

// How the run's messages name the entries: as the form's fields ("Ort",
// "Länge") or as the companion's options ("--ortsname", "--laengengrad").
enum class EntryNames { FormFields, CompanionOptions };

// The zone of the gazetteer's place nearest to the typed coordinates, for
// a time-zone field left empty or holding "auto".
struct NearestZone {
    std::string zone;       // the zone's database name; empty when none was found
    std::string placeName;  // the place it came from, Windows-1252
    double distanceKm = 0;
    std::string failure;    // why none was found (no gazetteer), Windows-1252
};
using NearestZoneFinder = std::function<NearestZone(double latitudeDegrees, double longitudeDegrees)>;

// Whether the time-zone text asks for the nearest place's zone: empty,
// blanks only, or "auto" in any case.
bool asksForNearestZone(const std::string& timeZoneText);

// "Zeitzone Europe/Berlin von Bad Tölz, 2 km": where the zone came from,
// the distance in whole kilometres ("unter 1 km" below half a kilometre).
std::string nearestZoneText(const NearestZone& found);

struct RunSettings {
    RunSettings(SaveFolder folder, bool withPauses = true, SaveFolder fallback = {})
        : documentFolder(std::move(folder)), pauses(withPauses), fallbackFolder(std::move(fallback)) {}

    SaveFolder documentFolder;  // where the document is saved
    bool pauses = true;         // 7 ms per day (and where the result is shown, its tones and steps)
    SaveFolder fallbackFolder;  // where it goes when documentFolder may not be written
    // The file the run ends with: the RTF table of the style chosen in the
    // form, or (from the command line) the calendar or spreadsheet file or
    // the PDF alone.
    DocumentFormat format = DocumentFormat::Rtf;
    // Whose rise and set the run computes: the program's own, or (from the
    // command line) the published ones.
    HorizonConvention horizon = HorizonConvention::TrueCentre;
    // The window program saves the PDF of the table beside the RTF.
    bool pdfBesideRtf = true;
    EntryNames entryNames = EntryNames::FormFields;
    // From the command line: a reminder this many minutes before every
    // event of the calendar file (0 to longestReminderMinutes).
    std::optional<int> reminderMinutes;
    // Appended to the message of a missing entry, Windows-1252: why a place
    // typed without coordinates was not found by its name (form/PlaceChooser.h).
    std::string missingEntryNote;
    // Finds the zone for a time-zone text that asks for the nearest place's
    // (asksForNearestZone); without it such a text is refused as before.
    NearestZoneFinder nearestZone;
};

// Characters that a file name cannot hold: the run refuses a place name
// with one of them.
constexpr const char* forbiddenPlaceCharacters = "\\/:*?<>#|";
// The characters of the place name that the run keeps.
constexpr std::size_t longestPlaceName = 35;

// Years the program computes.
constexpr int firstYear = 1;
constexpr int lastYear = 9999;
// Time zones of the world, hours east of Greenwich.
constexpr float westernmostTimeZone = -12.0f;
constexpr float easternmostTimeZone = 14.0f;

// A character of the typed entries that Windows-1252 cannot hold: the
// toolkit hands it over as the substitute byte (toolkit/Toolkit.h).
struct UnrepresentableCharacter {
    EntryField field = EntryField::Year;
    std::size_t position = 0;  // counted from 1 in the field's text; 0 when every character is held
};

// The first such character, looked for in the order year, place name (its
// first 35 characters, as the run keeps them), longitude, latitude, time
// zone. The run refuses it before every other check, so that no check
// judges a text in which a character has been lost.
UnrepresentableCharacter findUnrepresentableCharacter(const FormValues& typed);

// A message box of the run: title and text, Windows-1252.
struct RunMessage {
    std::string title;
    std::string text;
};

// How a run ended.
enum class RunEnd {
    Refused,   // an entry was refused: nothing computed, nothing written
    NotSaved,  // the year was computed, but its file was not composed or not saved
    Saved,     // the file was saved
};

// What a run came to. A refused run carries only its message; a computed
// one its status line and today's line too, and a saved one the documents.
struct RunResult {
    RunEnd end = RunEnd::Refused;
    // Refused, NotSaved: why, as the message box says it; Saved: the
    // message of the PDF that could not be saved beside the RTF, where
    // pdfFailed().
    RunMessage message;
    // The calendar rules' status line ("ist ein Schaltjahr! mit
    // SZ-Umschaltung:30.3.- 25.10."), and "heute,  6.1.  SA SU = " with the
    // year table's text of today's calendar day in the run's year.
    std::string statusLine;
    std::string todayLine;
    // Saved: the run's file, and the PDF beside the RTF where one was to be
    // saved (saved or with its failures).
    SaveResult document;
    std::optional<SaveResult> pdf;
    // The events that a saved calendar file could not hold, Windows-1252
    // ("Sonnenuntergang am 31.12.9999"); empty for every other document.
    std::vector<std::string> calendarLeftOut;

    // The coordinates as the run read them (CoordinateReading): typed as
    // degrees, minutes and seconds, the texts in the notation's own writing
    // and the hemispheres their letters named, which the form then shows.
    // Set once the coordinates were read, also where a later check refused.
    bool coordinatesRead = false;
    std::string latitudeText;
    std::string longitudeText;
    bool south = false;
    bool west = false;
    // The zone taken from the nearest place, where the time-zone text asked for it.
    std::optional<NearestZone> zoneFound;

    bool saved() const { return end == RunEnd::Saved; }
    // The PDF beside the RTF was to be saved and was not.
    bool pdfFailed() const { return pdf && !pdf->saved(); }
};

// What a window follows while the run works: the status line once the
// calendar rules are known, and the year's build day by day (ProgressSink of
// YearTable.h). Either may be empty.
// What a run tells while it works, each where it becomes known: the status
// line once the calendar rules are applied, the progress of the table, and
// today's line once the table is built, before its documents are written.
struct RunProgress {
    std::function<void(const std::string& statusLine)> calendarKnown;
    ProgressSink progress;
    std::function<void(const std::string& todayLine)> todayKnown;
};

// Runs "Berechnen" on the entries: the texts go into formValues, the year
// and its rules into state, and what came of it into the result. With
// settings.pauses, the build pauses 7 ms after each progress step.
RunResult runCalculation(Platform& platform, const FormEntries& entries, FormValues& formValues,
                         CalculationState& state, const RunSettings& settings,
                         const RunProgress& progress = {});

// The file names a saved run names after its folder: "BERLIN.RTF", or
// "BERLIN.RTF und BERLIN.pdf" with the PDF beside it (its folder named too
// where it is not the RTF's), and their shorter form (NoticeFileNames).
NoticeFileNames savedFileNames(const RunResult& result);

}  // namespace varerazezidedev
