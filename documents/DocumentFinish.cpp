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
    toolkit.messageBox(
        "Achtung !",
        "KANN TABELLE NICHT ABSPEICHERN. Gleiche Datei schon in anderer Benutzung oder "
        "Speichermedium nicht bereit oder ein verwendetes Zeichen innerhalb des eingegebenen "
        "Ortsnamens kann dieses Windows nicht als file-Name akzeptieren. Eventuell ist der Name "
        "auch zu lang. In hartn\xE4"
        "ckigen F\xE4llen bitte Programm ganz neu starten");
}

bool finishDocument(DocumentText& text, DocumentFile& file, const std::string& placeName,
                    const DocumentTarget& target, Toolkit& toolkit, Platform& platform) {
    text.line("}");
    if (!file.save(text.bytes)) {
        showSaveFailure(toolkit);
        return false;
    }
    if (target.signals) platform.playTones(savedTones);
    toolkit.setText(ids::HintLine3,
                    "speichere: " + placeName.substr(0, noticePlaceCharacters) + ".RTF");
    for (int step = firstProgressStep; step <= lastProgressStep; ++step) {
        toolkit.setState(ids::ProgressBar, step);
        if (target.signals) platform.pause(progressPauseMs);
    }
    return true;
}

bool writeDocument(CalculationState& state, const DocumentTarget& target, Toolkit& toolkit,
                   Platform& platform, ComposeDocument compose) {
    std::optional<DocumentFile> file = openDocumentFile(target.folder, state.parameters.placeName);
    if (!file) {
        showSaveFailure(toolkit);
        return false;
    }
    DocumentText text = compose(state);
    return finishDocument(text, *file, state.parameters.placeName, target, toolkit, platform);
}

}  // namespace varerazezidedev
