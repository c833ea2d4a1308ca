#pragma once
// The small-print layout: the year on two A4 landscape pages, January to
// June and July to December, 11.5-point Lucida Console table text.

#include <string>

#include "calendar/CalculationState.h"
#include "documents/RtfText.h"

namespace varerazezidedev {

// The whole document, Windows-1252 with CR LF, saved as the first 25
// characters of the place name and ".RTF" (composeAndSaveDocument). Stores
// 17 blanks in the slots of the keys that name no day of the year.
std::string composeSmallPrintDocument(CalculationState& state);

// The fixed blocks of a page.
void writeSmallPageHeading(DocumentText& text, const CalculationState& state);
void writeSmallColumnHeadings(DocumentText& text);
void writeSmallPageFooter(DocumentText& text, const CalculationState& state);

}  // namespace varerazezidedev
