#pragma once
// Texts that must fit one line of a label: shortened in the middle, where
// "…" shows that something is left out, rather than cut at the end.

#include <string>

#include "toolkit/Toolkit.h"

namespace varerazezidedev {

// The ellipsis "…" in Windows-1252.
constexpr char ellipsis = '\x85';

// The text as it fits `width` pixels in the font of control `controlId`.
//
// Given:    text    Windows-1252
//           width   pixels the control offers
// Returns:  the text itself when it fits; else its start and its end with
//           "…" between them, as many characters of each as fit together,
//           the start keeping the odd one. The start says what the line is
//           about, the end holds the file name with its ending.
// Notes:    a width that not even "…" fits gives "…" alone. Widths are
//           measured by the toolkit, so the result fits whatever the font.
std::string fitText(Toolkit& toolkit, int controlId, const std::string& text, int width);

}  // namespace varerazezidedev
