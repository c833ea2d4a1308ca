#pragma once
// The large-print layout: the year on four A4 portrait pages of three
// months each, 14-point Lucida Console table text.

#include <string>

#include "calendar/CalculationState.h"
#include "documents/RtfText.h"

namespace varerazezidedev {

// The whole document, Windows-1252 with CR LF, saved as the first 25
// characters of the place name and ".RTF" (composeAndSaveDocument). Stores
// 17 blanks in the slots of the keys that name no day of the year.
std::string composeLargePrintDocument(CalculationState& state);

// The fixed blocks of a page.
void writeLargePageHeading(DocumentText& text, const CalculationState& state);
void writeLargeColumnHeadings(DocumentText& text);
void writeLargePageFooter(DocumentText& text, const CalculationState& state);

}  // namespace varerazezidedev
