#pragma once
// The small-print layout: the year on two A4 landscape pages, January to
// June and July to December, 11.5-point Lucida Console table text.
// writeSmallPrintDocument (YearDocuments.h) opens, composes and saves it.

#include "calendar/CalculationState.h"
#include "documents/RtfText.h"

namespace varerazezidedev {

// The whole document up to, not including, the closing "}" line. Stores 17
// blanks in the slots of the keys that name no day of the year.
DocumentText composeSmallPrintDocument(CalculationState& state);

// The fixed blocks of a page.
void writeSmallPageHeading(DocumentText& text, const CalculationState& state);
void writeSmallColumnHeadings(DocumentText& text);
void writeSmallPageFooter(DocumentText& text, const CalculationState& state);

}  // namespace varerazezidedev
