#pragma once
// A line that names a file with its folder, fitted to a label by leaving
// out the folder's front, then the whole folder: the end of a path says
// where a file is, its start ("/home/anna", "C:\Users") the user knows
// already, and the file's name matters most.

#include <functional>
#include <string>

#include "platform/Cp1252.h"
#include "toolkit/Toolkit.h"

namespace varerazezidedev {

// Pixels a text takes in the font of the line it is meant for.
using MeasureText = std::function<int(const std::string& text)>;

// `start` + `folder` + `fileName` as it fits `width`.
//
// Given:    start      the line's opening words ("speichere: "), Windows-1252
//           folder     the folder as the user knows it, with its trailing
//                      separator ("~/Dokumente/"), or empty; Windows-1252
//           fileName   Windows-1252
//           separator  the separator between the folder's parts
//           width      pixels the line offers
// Returns:  the whole line when it fits; else the line with as few of the
//           folder's front parts as needed left out and "…" in their place
//           ("speichere: …/Agnihotra/Jahrestabellen/BERLIN.RTF"); where even
//           the last folder is too much, "…" and the separator in place of
//           the whole folder ("speichere: …/BERLIN.RTF"), so that the line
//           still shows that the file lies in a folder the line leaves out.
// Notes:    the file name is never shortened: where even start + "…" +
//           separator + file name is too wide, that is the result, and the
//           caller decides what gives way next. A folder (or a front part)
//           no wider than "…" and the separator is kept, as it says more.
std::string fitFolderPath(const MeasureText& measure, const std::string& start,
                          const std::string& folder, const std::string& fileName, char separator,
                          int width);

// The same, measured in the font of control `controlId`.
std::string fitFolderPath(Toolkit& toolkit, int controlId, const std::string& start,
                          const std::string& folder, const std::string& fileName, char separator,
                          int width);

}  // namespace varerazezidedev
