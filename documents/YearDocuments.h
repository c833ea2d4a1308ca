#pragma once
// The two printable RTF documents of a year table: small print on two A4
// landscape pages, large print on four A4 portrait pages. Both are saved as
// the first 25 characters of the place name and ".RTF" in the given folder.

#include <string>

#include "calendar/CalculationState.h"
#include "form/Toolkit.h"
#include "platform/Platform.h"

namespace varerazezidedev {

// Where a document goes and whether the end-of-run signals are given.
struct DocumentTarget {
    std::string folder;   // file-system encoding, with trailing separator
    bool signals = true;  // tones, and the 30 ms pauses of the progress bar
};

// Each writes the whole document of state.parameters.documentStyle's kind,
// then sounds the four tones, shows the save notice in HintLine3 and steps
// the progress bar from 330 to 365. Returns false after showing the message
// "KANN TABELLE NICHT ABSPEICHERN. ..." when the document could not be saved;
// an existing document of the same name is then left as it was.
bool writeSmallPrintDocument(CalculationState& state, const DocumentTarget& target,
                             Toolkit& toolkit, Platform& platform);
bool writeLargePrintDocument(CalculationState& state, const DocumentTarget& target,
                             Toolkit& toolkit, Platform& platform);

}  // namespace varerazezidedev
