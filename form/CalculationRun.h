#pragma once
// "Berechnen": from the form's entries to the saved document.
//
// The run reads the five edit fields and the choices, stores the texts in
// the form values, checks them in a fixed order, converts the coordinates,
// applies the calendar rules, builds the year table with the progress bar,
// shows today's times and hands everything to the writer of the chosen
// document style. The first check that fails shows its message and abandons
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
};

// Years the program computes.
constexpr int firstYear = 1;
constexpr int lastYear = 9999;
// Time zones of the world, hours east of Greenwich.
constexpr float westernmostTimeZone = -12.0f;
constexpr float easternmostTimeZone = 14.0f;

RunOutcome runCalculation(Toolkit& toolkit, Platform& platform, FormValues& formValues,
                          CalculationState& state, const RunSettings& settings);

}  // namespace varerazezidedev
