/*
 * Writes the composed PDF bytes to disk in two ways. One hands them to the shared saving routine;
 * the other opens and saves the file itself, because the RTF is already stored and its path in
 * state.savedDocument is needed to word the joint notice.
 */
#include "documents/PdfDocument.h"

#include "documents/DocumentFinish.h"
#include "documents/PdfYearTable.h"
#include "form/ControlIds.h"
#include "form/FitText.h"

namespace varerazezidedev {

bool writePdfYearTable(CalculationState& state, const DocumentTarget& target, Toolkit& toolkit,
                       Platform& platform) {
    return saveComposedFile(state, composePdfYearTable(state, platform.utcSecondsSince1970()),
                            DocumentFormat::Pdf, target, toolkit, platform);
}

bool savePdfBesideRtf(CalculationState& state, const DocumentTarget& target, Toolkit& toolkit,
                      Platform& platform) {
    const std::string rtfName = documentFileName(state.parameters.placeName);
    const std::string pdfName = documentFileName(state.parameters.placeName, DocumentFormat::Pdf);
    // The bytes are complete before a file is opened, so composing never happens with a
    // half-written file on disk.
    const std::string bytes = composePdfYearTable(state, platform.utcSecondsSince1970());
    // On success `failures` may still hold why the first folder refused it.
    std::vector<SaveFailure> failures;
    std::optional<DocumentFile> file =
        openDocumentFile(target.folder, target.fallback, pdfName, failures);
    if (file) {
        if (const std::optional<SaveFailure> failure = file->save(bytes)) {
            // A folder did open here, so the write error replaces earlier folder refusals in the
            // message; the reset then lets the check below cover both kinds of failure.
            failures = {*failure};
            file.reset();
        }
    }
    if (!file) {
        toolkit.messageBox("Achtung !", "Die Tabelle ist als " + rtfName +
                                            " gespeichert, ihre PDF-Datei aber nicht. " +
                                            saveFailureReason(pdfName, failures));
        return false;
    }
    // The RTF went into the target's folder unless it lies elsewhere.
    const std::string& rtfPath = state.savedDocument;
    // A path shorter than the folder's compares unequal, so it counts as the fallback.
    const bool rtfInFolder = rtfPath.compare(0, target.folder.path.size(), target.folder.path) == 0;
    const SaveFolder& rtfFolder = rtfInFolder ? target.folder : target.fallback;
    // The PDF's folder is shown only when it differs from the RTF's.
    const bool together = file->folder().path == rtfFolder.path;
    const std::string notice = saveNotice(rtfFolder, rtfName) + " und " +
                               (together ? pdfName : file->folder().shownAs + pdfName);
    toolkit.setText(ids::HintLine3, fitText(toolkit, ids::HintLine3, notice, hintLineWidth));
    return true;
}

}  // namespace varerazezidedev
