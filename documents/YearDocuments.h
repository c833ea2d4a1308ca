#pragma once
// The two printable RTF documents of a year table: small print on two A4
// landscape pages, large print on four A4 portrait pages. Both are saved as
// the first 25 characters of the place name and ".RTF" in the given folder.

#include <string>
#include <utility>

#include "calendar/CalculationState.h"
#include "documents/DocumentFile.h"
#include "platform/Platform.h"
#include "toolkit/Toolkit.h"

namespace varerazezidedev {

// Where a document goes and whether the end-of-run signals are given.
struct DocumentTarget {
    DocumentTarget(SaveFolder documentFolder, bool withSignals = true, SaveFolder fallbackFolder = {})
        : folder(std::move(documentFolder)), signals(withSignals), fallback(std::move(fallbackFolder)) {}

    SaveFolder folder;    // where the document is saved
    bool signals = true;  // tones, and the 30 ms pauses of the progress bar
    SaveFolder fallback;  // where it goes when `folder` may not be written; empty: nowhere else
};

// Each composes its whole document from the run's data and year table (17
// blanks go into the slots of the keys that name no day), saves it as the
// first 25 characters of the place name and ".RTF" in target.folder (or in
// target.fallback where the folder may not be written), then sounds the four
// tones, shows the save notice in HintLine3 and steps the progress bar from
// 330 to 365. Returns false after showing the message "KANN TABELLE NICHT
// ABSPEICHERN. ..." with the folder and the reason when the document could
// not be saved: an existing document of the same name is then left as it was, and
// when not even the temporary file could be created the year table is
// unchanged too. Typed texts are escaped for RTF in the document only; the
// file name and the save notice show them as typed.
bool writeSmallPrintDocument(CalculationState& state, const DocumentTarget& target,
                             Toolkit& toolkit, Platform& platform);
bool writeLargePrintDocument(CalculationState& state, const DocumentTarget& target,
                             Toolkit& toolkit, Platform& platform);

}  // namespace varerazezidedev
