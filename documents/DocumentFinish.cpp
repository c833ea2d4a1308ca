/*
 * Takes a document from its text or bytes to the disk and signals the end of the run in the form.
 * writeDocument opens the file, has the text composed and passes it to finishDocument, which adds
 * the last line; saveComposedFile starts from finished bytes. Both paths meet in saveDocument, and
 * both show the failure message and return false when no file can be opened.
 */
#include "documents/DocumentFinish.h"

#include "form/ControlIds.h"

namespace varerazezidedev {
namespace {

constexpr std::size_t noticePlaceCharacters = 35;
constexpr int firstProgressStep = 330;
constexpr int lastProgressStep = 365;
constexpr int progressPauseMs = 30;

// The end-of-run signal: a short rise and fall of tones.
const std::vector<Tone> savedTones = {{1000, 100}, {800, 100}, {1200, 100}, {1000, 100}};

}  // namespace

void showSaveFailure(Toolkit& toolkit) {
    // The text is Windows-1252. Its literal is split after "\xE4" because the following "c" is a
    // hex digit and would be read as part of the escape.
    toolkit.messageBox(
        "Achtung !",
        "KANN TABELLE NICHT ABSPEICHERN. Gleiche Datei schon in anderer Benutzung oder "
        "Speichermedium nicht bereit oder ein verwendetes Zeichen innerhalb des eingegebenen "
        "Ortsnamens kann dieses Windows nicht als file-Name akzeptieren. Eventuell ist der Name "
        "auch zu lang. In hartn\xE4"
        "ckigen F\xE4llen bitte Programm ganz neu starten");
}

bool saveDocument(const std::string& bytes, DocumentFile& file, const std::string& placeName,
                  DocumentFormat format, const DocumentTarget& target, Toolkit& toolkit,
                  Platform& platform) {
    if (!file.save(bytes)) {
        showSaveFailure(toolkit);
        return false;
    }
    if (target.signals) platform.playTones(savedTones);
    toolkit.setText(ids::HintLine3, "speichere: " + placeName.substr(0, noticePlaceCharacters) +
                                        fileEnding(format));
    // Both ends are included, which makes 36 steps; with signals on, the pauses add up to 36 * 30
    // = 1080 ms. Without signals the bar still runs through to 365.
    for (int step = firstProgressStep; step <= lastProgressStep; ++step) {
        toolkit.setState(ids::ProgressBar, step);
        if (target.signals) platform.pause(progressPauseMs);
    }
    return true;
}

bool finishDocument(DocumentText& text, DocumentFile& file, const std::string& placeName,
                    const DocumentTarget& target, Toolkit& toolkit, Platform& platform) {
    // Must come before text.bytes is handed on, or the saved document would lack its closing
    // brace.
    text.line("}");
    return saveDocument(text.bytes, file, placeName, DocumentFormat::Rtf, target, toolkit,
                        platform);
}

bool writeDocument(CalculationState& state, const DocumentTarget& target, Toolkit& toolkit,
                   Platform& platform, ComposeDocument compose) {
    std::optional<DocumentFile> file = openDocumentFile(target.folder, state.parameters.placeName);
    if (!file) {
        showSaveFailure(toolkit);
        return false;
    }
    // Composed only once the file is open, because compose gets the state by non-const reference
    // and may change it; a failed opening returns before that.
    DocumentText text = compose(state);
    return finishDocument(text, *file, state.parameters.placeName, target, toolkit, platform);
}

bool saveComposedFile(const std::string& bytes, DocumentFormat format,
                      const std::string& placeName, const DocumentTarget& target,
                      Toolkit& toolkit, Platform& platform) {
    std::optional<DocumentFile> file = openDocumentFile(target.folder, placeName, format);
    if (!file) {
        showSaveFailure(toolkit);
        return false;
    }
    return saveDocument(bytes, *file, placeName, format, target, toolkit, platform);
}

}  // namespace varerazezidedev
