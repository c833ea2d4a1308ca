#pragma once
// The small-print layout: the year on two A4 landscape pages, January to
// June and July to December, 11.5-point Lucida Console table text.

#include <string>

#include "calendar/CalculationState.h"
#include "documents/RtfText.h"

namespace varerazezidedev {

// The whole document, Windows-1252 with CR LF; the keys that name no day of
// the year are printed as 17 blanks (cellSlot). The run saves it under the
// place's file name (runDocumentFileName, documents/DocumentFile.h).
std::string composeSmallPrintDocument(const CalculationState& state);

// The fixed blocks of a page.
void writeSmallPageHeading(DocumentText& text, const CalculationState& state);
void writeSmallColumnHeadings(DocumentText& text);
void writeSmallPageFooter(DocumentText& text, const CalculationState& state);

}  // namespace varerazezidedev
