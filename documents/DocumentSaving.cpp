/*
 * Both public saves run through one routine that opens the target file first and asks for the
 * bytes only afterwards, so a run for which no file opens composes nothing.
 */
#include "documents/DocumentSaving.h"

#include <optional>

#include "documents/TableCells.h"

namespace varerazezidedev {
namespace {

// Makes the file, then asks for its bytes and saves them.
template <typename MakeBytes>
SaveResult openAndSave(const std::string& fileName, const DocumentTarget& target, MakeBytes makeBytes) {
    SaveResult result;
    result.fileName = fileName;
    std::optional<DocumentFile> file =
        openDocumentFile(target.folder, target.fallback, fileName, result.failures);
    if (!file) return result;
    if (const std::optional<SaveFailure> failure = file->save(makeBytes())) {
        result.failures = {*failure};
        return result;
    }
    // Set only after a successful save, because saved() tests for a non-empty path.
    result.path = file->documentPath();
    result.folder = file->folder();
    return result;
}

}  // namespace

SaveResult saveDocumentBytes(const std::string& bytes, const std::string& fileName,
                             const DocumentTarget& target) {
    return openAndSave(fileName, target, [&bytes]() -> const std::string& { return bytes; });
}

SaveResult composeAndSaveDocument(CalculationState& state, const std::string& fileName,
                                  const DocumentTarget& target, ComposeDocument compose) {
    return openAndSave(fileName, target, [&state, compose] {
        // Blanking changes the run's own table, so it waits until a file is open; a write that
        // fails afterwards leaves the slots blanked.
        blankMissingDays(state.yearTable, state.leap);
        return compose(state);
    });
}

}  // namespace varerazezidedev
