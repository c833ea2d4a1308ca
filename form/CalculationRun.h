#pragma once
// "Berechnen": from the form's entries to the saved document.
//
// The run is given the five texts and the choices, stores the texts in
// the form values, checks them in a fixed order, converts the coordinates,
// applies the calendar rules, builds the year table with the progress bar,
// shows today's times, has the document of the chosen style composed and
// saved with its PDF beside it (or the calendar or spreadsheet file or
// the PDF alone that the settings ask for instead), and tells the user what came of it: the tones, the save notice
// and the last steps of the progress bar, or the message of a failed save.
// It is the one place that talks to the user; the document writers only
// compose and save. The first check that fails shows its message and
// abandons the run; nothing is computed or written then.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/CalculationState.h"
#include "documents/DocumentFile.h"
#include "form/FormEntries.h"
#include "form/FormValues.h"
#include "platform/Platform.h"
#include "toolkit/Toolkit.h"

namespace varerazezidedev {

enum class RunOutcome {
    Finished,   // the document was saved; the form keeps its entries, choices and hint lines
    Abandoned,  // a check failed or the document could not be saved: the form is to be rebuilt
};

// How the run's messages name the entries: as the form's fields ("Ort",
// "Länge") or as the companion's options ("--ortsname", "--laengengrad").
enum class EntryNames { FormFields, CompanionOptions };

struct RunSettings {
    RunSettings(SaveFolder folder, bool withPauses = true, SaveFolder fallback = {})
        : documentFolder(std::move(folder)), pauses(withPauses), fallbackFolder(std::move(fallback)) {}

    SaveFolder documentFolder;  // where the document is saved
    bool pauses = true;         // 7 ms per day, the tones and 30 ms per last progress step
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
};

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

// Runs "Berechnen" on the entries: the texts go into formValues, the
// results into state; the hint lines and the progress bar of the form
// shown by `toolkit` follow the run, and its messages appear there.
RunOutcome runCalculation(Toolkit& toolkit, Platform& platform, const FormEntries& entries,
                          FormValues& formValues, CalculationState& state,
                          const RunSettings& settings);

// What a finished run has told the user in the hint lines, in the order it
// wrote them: the status line of the calendar rules ("ist ein Schaltjahr!
// ..."), today's times and the save notice.
std::vector<std::string> finishedRunNotices(Toolkit& toolkit);

}  // namespace varerazezidedev
