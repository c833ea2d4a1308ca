#pragma once
// A line that names a file with its folder, fitted to a label by leaving
// out the folder's front: the end of a path says where a file is, its start
// ("/home/anna", "C:\Users") the user knows already.

#include <functional>
#include <string>

#include "toolkit/Toolkit.h"

namespace varerazezidedev {

// The ellipsis "…" in Windows-1252.
constexpr char ellipsis = '\x85';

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
//           ("speichere: …/Agnihotra/Jahrestabellen/BERLIN.RTF").
// Notes:    the last folder and the file name are never shortened: where even
//           start + "…" + last folder + file name is too wide, that is the
//           result, and the toolkit draws it smaller or cuts its end. A
//           folder of one part (or none) is never replaced by "…".
std::string fitFolderPath(const MeasureText& measure, const std::string& start,
                          const std::string& folder, const std::string& fileName, char separator,
                          int width);

// The same, measured in the font of control `controlId`.
std::string fitFolderPath(Toolkit& toolkit, int controlId, const std::string& start,
                          const std::string& folder, const std::string& fileName, char separator,
                          int width);

}  // namespace varerazezidedev
