#pragma once
// What the main form shows of a calculation run: the status line and the
// progress bar while the year is built, then today's line, the tones, the
// save notice and the last steps of the bar, or the message of a refused
// entry or of a document that could not be saved.

#include "form/CalculationRun.h"
#include "platform/Platform.h"
#include "toolkit/Toolkit.h"

namespace varerazezidedev {

enum class RunOutcome {
    Finished,   // the document was saved; the form keeps its entries, choices and hint lines
    Abandoned,  // an entry was refused or the document not saved: the form is to be rebuilt
};

// The form following a run as it works: the status line into the hint line
// of the calendar, the days of the build into the progress bar.
RunProgress formRunProgress(Toolkit& toolkit);

// Shows the result of a run in the form. A saved run sounds its tones and
// carries the progress bar on from 330 to 365, 30 ms a step, where
// `withPauses`; the message of a PDF that could not be saved follows the
// notice. A refused or unsaved run shows its message box.
RunOutcome showRunResult(const RunResult& result, bool withPauses, Toolkit& toolkit,
                         Platform& platform);

}  // namespace varerazezidedev
