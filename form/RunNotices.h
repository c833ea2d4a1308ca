#pragma once
// What the main form shows of a calculation run: the status line and the
// progress bar while the year is built, then today's line, the tones, the
// save notice and the last steps of the bar, or the message of a refused
// entry or of a document that could not be saved.

#include <string>

#include "documents/DocumentFile.h"
#include "platform/Platform.h"
#include "run/CalculationRun.h"
#include "run/SaveMessages.h"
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

// The save notice as it fits `width` pixels of label `controlId`, whole
// wherever it can be. Where it is longer, what gives way, one step after
// the other: the folder's front parts ("…" in their place), the whole
// folder ("…" and the separator in its place), the second file name (the
// shorter form of `names`), then the font: the toolkit draws the line
// smaller, down to the smallest it draws a text in (Toolkit::textFits).
// Where even that is too wide, the notice is the shorter names alone. The
// file names are never cut.
std::string fittedSaveNotice(Toolkit& toolkit, int controlId, int width, const SaveFolder& folder,
                             const NoticeFileNames& names);

}  // namespace varerazezidedev
