#pragma once
// The large-print layout: the year on four A4 portrait pages of three
// months each, 14-point Lucida Console table text.
// writeLargePrintDocument (YearDocuments.h) opens, composes and saves it.

#include "calendar/CalculationState.h"
#include "documents/RtfText.h"

namespace varerazezidedev {

// The whole document up to, not including, the closing "}" line. Stores 17
// blanks in the slots of the keys that name no day of the year.
DocumentText composeLargePrintDocument(CalculationState& state);

// The fixed blocks of a page.
void writeLargePageHeading(DocumentText& text, const CalculationState& state);
void writeLargeColumnHeadings(DocumentText& text);
void writeLargePageFooter(DocumentText& text, const CalculationState& state);

}  // namespace varerazezidedev
