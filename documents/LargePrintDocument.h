#pragma once
// The large-print layout: the year on four A4 portrait pages of three
// months each, 14-point Lucida Console table text.

#include <string>

#include "calendar/CalculationState.h"
#include "documents/RtfText.h"

namespace varerazezidedev {

// The whole document, Windows-1252 with CR LF; the keys that name no day of
// the year are printed as 17 blanks (cellSlot). The run saves it under the
// place's file name (runDocumentFileName, documents/DocumentFile.h).
std::string composeLargePrintDocument(const CalculationState& state);

// The fixed blocks of a page.
void writeLargePageHeading(DocumentText& text, const CalculationState& state);
void writeLargeColumnHeadings(DocumentText& text);
void writeLargePageFooter(DocumentText& text, const CalculationState& state);

}  // namespace varerazezidedev
