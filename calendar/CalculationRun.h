#pragma once
// "Berechnen": from the form's entries to the saved document.

#include <string>

#include "calendar/CalculationState.h"
#include "form/FormValues.h"
#include "form/Toolkit.h"
#include "platform/Platform.h"

namespace varerazezidedev {

enum class RunOutcome {
    Finished,   // the document was saved; the form keeps its entries and hint lines
    Abandoned,  // a check failed or the document could not be saved: rebuild the form
};

struct RunSettings {
    std::string documentFolder;  // file-system encoding, with trailing separator
    bool pauses = true;          // 7 ms per day, 30 ms per progress step, tones
};

RunOutcome runCalculation(Toolkit& toolkit, Platform& platform, FormValues& formValues,
                          CalculationState& state, const RunSettings& settings);

}  // namespace varerazezidedev
