#pragma once
// "Berechnen": from the form's entries to the saved document.
//
// The run reads the five edit fields and the choices, stores the texts in
// the form values, checks them in a fixed order, converts the coordinates,
// applies the calendar rules, builds the year table with the progress bar,
// shows today's times and hands everything to the writer of the chosen
// document style, or of the calendar or spreadsheet file that the settings
// ask for instead. The first check that fails shows its message and abandons
// the run; nothing is computed or written then.

#include <string>
#include <utility>

#include "calendar/CalculationState.h"
#include "documents/DocumentFile.h"
#include "form/FormValues.h"
#include "form/Toolkit.h"
#include "platform/Platform.h"

namespace varerazezidedev {

enum class RunOutcome {
    Finished,   // the document was saved; the form keeps its entries, choices and hint lines
    Abandoned,  // a check failed or the document could not be saved: the form is to be rebuilt
};

struct RunSettings {
    RunSettings(SaveFolder folder, bool withPauses = true, SaveFolder fallback = {})
        : documentFolder(std::move(folder)), pauses(withPauses), fallbackFolder(std::move(fallback)) {}

    SaveFolder documentFolder;  // where the document is saved
    bool pauses = true;         // 7 ms per day, the tones and 30 ms per last progress step
    SaveFolder fallbackFolder;  // where it goes when documentFolder may not be written
    // The file the run ends with: the RTF table of the style chosen in the
    // form, or (from the command line) the calendar or spreadsheet file.
    DocumentFormat format = DocumentFormat::Rtf;
    // The window program saves the PDF of the table beside the RTF.
    bool pdfBesideRtf = true;
};

// Years the program computes.
constexpr int firstYear = 1;
constexpr int lastYear = 9999;
// Time zones of the world, hours east of Greenwich.
constexpr float westernmostTimeZone = -12.0f;
constexpr float easternmostTimeZone = 14.0f;

// A character of the typed entries that Windows-1252 cannot hold: the
// toolkit hands it over as the substitute byte (form/Toolkit.h).
struct UnrepresentableCharacter {
    int field = -1;             // the edit field's id, -1 when every character is held
    std::size_t position = 0;   // counted from 1 in the field's text
};

// The first such character, looked for in the order year, place name (its
// first 35 characters, as the run keeps them), longitude, latitude, time
// zone. The run refuses it before every other check, so that no check
// judges a text in which a character has been lost.
UnrepresentableCharacter findUnrepresentableCharacter(const FormValues& typed);

RunOutcome runCalculation(Toolkit& toolkit, Platform& platform, FormValues& formValues,
                          CalculationState& state, const RunSettings& settings);

}  // namespace varerazezidedev
