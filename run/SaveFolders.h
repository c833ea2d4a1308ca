#pragma once
// Where a run saves its documents, for the window program and the companion.

#include <string>

#include "documents/DocumentFile.h"
#include "platform/Platform.h"
#include "platform/ProgramLayout.h"

namespace varerazezidedev {

// Where documents are saved: a portable program saves beside itself and,
// where it may not write there, in the user's documents folder; an installed
// one in the user's documents folder. The save notice names the documents
// folder as the user knows it ("~/Dokumente/"), not the program's own.
void chooseSaveFolders(const ProgramLayout& layout, const std::string& programFolder,
                       Platform& platform, SaveFolder& folder, SaveFolder& fallback);

}  // namespace varerazezidedev
