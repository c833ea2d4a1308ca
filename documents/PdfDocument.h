#pragma once
// Saving the PDF of the year table: alone (the companion's --format pdf),
// or beside the RTF that the window program saves in every run.

#include "calendar/CalculationState.h"
#include "documents/YearDocuments.h"
#include "form/Toolkit.h"
#include "platform/Platform.h"

namespace varerazezidedev {

// Composes the PDF of the run's style, made now by the platform's clock, and
// saves it as the first 25 characters of the place name and ".pdf" with the
// signals of the documents, noting its path in state.savedDocument; false
// after the message of a failed save, an existing file of the same name left
// as it was.
bool writePdfYearTable(CalculationState& state, const DocumentTarget& target, Toolkit& toolkit,
                       Platform& platform);

// After the RTF of the run was saved (state.savedDocument): saves the PDF of
// the same table by the same rule (the target's folder, its fallback where
// the folder may not be written) without a second round of signals, and
// the save notice in HintLine3 then names both files ("speichere:
// BERLIN.RTF und BERLIN.pdf"). Where the PDF cannot be saved, the message
// "Die Tabelle ist als BERLIN.RTF gespeichert, ihre PDF-Datei aber nicht.
// ..." with the folder and the reason, and false; the RTF and its notice
// stay.
bool savePdfBesideRtf(CalculationState& state, const DocumentTarget& target, Toolkit& toolkit,
                      Platform& platform);

}  // namespace varerazezidedev
