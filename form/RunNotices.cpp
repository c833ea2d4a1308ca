#include "form/RunNotices.h"

#include <vector>

#include "form/FitFolderPath.h"
#include "toolkit/ControlIds.h"

namespace varerazezidedev {
namespace {

// The end of a saved run: the progress bar goes on from where the year
// table's build left it, 30 ms a step, after a short rise and fall of tones.
constexpr int firstProgressStep = 330;
constexpr int lastProgressStep = 365;
constexpr int progressPauseMs = 30;
const std::vector<Tone> savedTones = {{1000, 100}, {800, 100}, {1200, 100}, {1000, 100}};

void show(Toolkit& toolkit, const RunMessage& message) { toolkit.messageBox(message.title, message.text); }

// What the user is told of the saved documents: the tones, the notice of
// where they went (the folder's front left out where a long folder would push
// the file names out of its line) and the rest of the progress bar. Without
// pauses the tones and the pauses are left out.
void announceSaved(const RunResult& result, bool withPauses, Toolkit& toolkit, Platform& platform) {
    if (withPauses) platform.playTones(savedTones);
    toolkit.setText(ids::SaveNoticeLine, fittedSaveNotice(toolkit, ids::SaveNoticeLine, hintLineWidth,
                                                          result.document.folder,
                                                          savedFileNames(result)));
    for (int step = firstProgressStep; step <= lastProgressStep; ++step) {
        toolkit.setState(ids::ProgressBar, step);
        if (withPauses) platform.pause(progressPauseMs);
    }
}

}  // namespace

std::string fittedSaveNotice(Toolkit& toolkit, int controlId, int width, const SaveFolder& folder,
                             const NoticeFileNames& names) {
    const std::string line = fitFolderPath(toolkit, controlId, saveNoticeStart, folder.shownAs,
                                           names.whole, pathSeparator, width);
    if (toolkit.textWidth(controlId, line) <= width) return line;
    // The folder has given way as far as it goes; what is left of it stays.
    const std::string folderLeft = folder.shownAs.empty() ? "" : std::string{ellipsis, pathSeparator};
    const std::string shorter = saveNoticeStart + folderLeft + names.shorter;
    if (toolkit.textWidth(controlId, shorter) <= width || toolkit.textFits(controlId, shorter)) {
        return shorter;
    }
    return names.shorter;
}

RunProgress formRunProgress(Toolkit& toolkit) {
    RunProgress progress;
    progress.calendarKnown = [&toolkit](const std::string& statusLine) {
        toolkit.setText(ids::CalendarStatusLine, statusLine);
    };
    progress.progress = [&toolkit](int position) { toolkit.setState(ids::ProgressBar, position); };
    progress.todayKnown = [&toolkit](const std::string& todayLine) { toolkit.setText(ids::TodayLine, todayLine); };
    return progress;
}

RunOutcome showRunResult(const RunResult& result, bool withPauses, Toolkit& toolkit,
                         Platform& platform) {
    if (result.end == RunEnd::Refused) {
        show(toolkit, result.message);
        return RunOutcome::Abandoned;
    }
    toolkit.setText(ids::TodayLine, result.todayLine);
    if (result.end == RunEnd::NotSaved) {
        show(toolkit, result.message);
        return RunOutcome::Abandoned;
    }
    announceSaved(result, withPauses, toolkit, platform);
    if (result.pdfFailed()) show(toolkit, result.message);
    return RunOutcome::Finished;
}

}  // namespace varerazezidedev
