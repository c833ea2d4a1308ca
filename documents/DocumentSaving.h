#pragma once
// The save rule of every document: the file of the place in the target's
// folder, or in its fallback where that folder may not be written; the
// bytes into a temporary file first, which replaces the document only when
// it is complete. What came of it is returned, for the run to tell the user.

#include <string>
#include <utility>
#include <vector>

#include "calendar/CalculationState.h"
#include "documents/DocumentFile.h"

namespace varerazezidedev {

// Where a document goes.
struct DocumentTarget {
    DocumentTarget(SaveFolder documentFolder, SaveFolder fallbackFolder = {})
        : folder(std::move(documentFolder)), fallback(std::move(fallbackFolder)) {}

    SaveFolder folder;    // where the document is saved
    SaveFolder fallback;  // where it goes when `folder` may not be written; empty: nowhere else
};

// What came of one save.
struct SaveResult {
    std::string fileName;               // Windows-1252: "BERLIN.RTF"
    std::string path;                   // UTF-8 path of the saved document; empty: not saved
    SaveFolder folder;                  // the folder it was saved in, when it was
    std::vector<SaveFailure> failures;  // when not: why, one entry for each folder tried

    bool saved() const { return !path.empty(); }
};

// Saves finished bytes as `fileName` in the target's folder or its
// fallback. When no folder takes the file, nothing is written and an
// existing file of the same name is left as it was.
SaveResult saveDocumentBytes(const std::string& bytes, const std::string& fileName,
                             const DocumentTarget& target);

// An RTF year table composed from the run's state (it changes nothing).
using ComposeDocument = std::string (*)(const CalculationState& state);

// As saveDocumentBytes, but the file is made first. Only then are the slots
// of the keys that name no day blanked in the run's table, as the document
// shows them (blankMissingDays), and the document composed: when no folder
// takes the file, the year table is left as it was.
SaveResult composeAndSaveDocument(CalculationState& state, const std::string& fileName,
                                  const DocumentTarget& target, ComposeDocument compose);

}  // namespace varerazezidedev
