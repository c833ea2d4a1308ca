#include "run/SaveMessages.h"

#include <cerrno>

#include "platform/Cp1252.h"
#include "platform/Platform.h"

namespace varerazezidedev {
namespace {

constexpr const char* failureStart = "KANN TABELLE NICHT ABSPEICHERN. ";

// For a file name that the system does not take, or a failure it does not
// explain.
constexpr const char* generalFailureText =
    "Gleiche Datei schon in anderer Benutzung oder "
    "Speichermedium nicht bereit oder ein verwendetes Zeichen innerhalb des eingegebenen "
    "Ortsnamens kann dieses Windows nicht als file-Name akzeptieren. Eventuell ist der Name "
    "auch zu lang. In hartn\xE4"
    "ckigen F\xE4llen bitte Programm ganz neu starten";

// Why a folder could not take the document, Windows-1252; empty where the
// cause may lie in the file name or is unknown.
std::string folderReason(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "keine Schreibberechtigung";
        case EROFS: return "das Speichermedium ist schreibgesch\xFCtzt";
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return "das Speichermedium ist voll";
        case ENOENT:
        case ENOTDIR: return "den Ordner gibt es nicht";
        case EISDIR: return "an ihrer Stelle steht ein Ordner";
#ifdef ETXTBSY
        case ETXTBSY: return "die Datei ist in anderer Benutzung";
#endif
        // On Windows: another program has the document open.
        case EBUSY: return "die Datei ist in einem anderen Programm ge\xF6""ffnet";
        default: return "";
    }
}

// The folder with its real letters, also those Windows-1252 lacks.
std::string shownFolder(const std::string& utf8Folder) { return systemTextToCp1252(utf8Folder); }

// What the user can do about the failures, where there is something: an
// open document is closed in the program that shows it.
std::string adviceFor(const std::vector<SaveFailure>& failures) {
    for (const SaveFailure& failure : failures) {
        if (failure.error == EBUSY) {
            return " Bitte schlie\xDF""en Sie sie dort und versuchen Sie es noch einmal.";
        }
    }
    return "";
}

// Why the file was not saved: the folders and their reasons, or the
// general text.
std::string failureReason(const std::string& fileName, const std::vector<SaveFailure>& failures) {
    std::vector<std::string> reasons;
    for (const SaveFailure& failure : failures) {
        reasons.push_back(folderReason(failure.error));
        if (reasons.back().empty()) return generalFailureText;
    }
    if (reasons.size() == 1) {
        return std::string("Die Datei ") + fileName + " l\xE4sst sich im Ordner " +
               shownFolder(failures[0].folder) + " nicht speichern: " + reasons[0] + "." +
               adviceFor(failures);
    }
    std::string text = std::string("Die Datei ") + fileName + " l\xE4sst sich weder im Ordner " +
                       shownFolder(failures[0].folder) + " speichern (" + reasons[0] + ")";
    for (std::size_t i = 1; i < failures.size(); ++i) {
        text += " noch im Ordner " + shownFolder(failures[i].folder) + " (" + reasons[i] + ")";
    }
    return text + "." + adviceFor(failures);
}

}  // namespace

std::string saveFailureText(const std::string& fileName, const std::vector<SaveFailure>& failures) {
    return failureStart + failureReason(fileName, failures);
}

std::string pdfFailureText(const std::string& rtfName, const std::string& pdfName,
                           const std::vector<SaveFailure>& failures) {
    return "Die Tabelle ist als " + rtfName + " gespeichert, ihre PDF-Datei aber nicht. " +
           failureReason(pdfName, failures);
}

std::string saveNotice(const SaveFolder& folder, const std::string& fileName) {
    return saveNoticeStart + folder.shownAs + fileName;
}

NoticeFileNames savedFileNames(const SaveFolder& rtfFolder, const std::string& rtfName,
                               const SaveFolder& pdfFolder, const std::string& pdfName) {
    const std::string between = " und ";
    if (pdfFolder.path != rtfFolder.path) {
        const std::string pdfFolderLeft =
            pdfFolder.shownAs.empty() ? "" : std::string{ellipsis, pathSeparator};
        return {rtfName + between + pdfFolder.shownAs + pdfName,
                rtfName + between + pdfFolderLeft + pdfName};
    }
    // "BERLIN.pdf" beside "BERLIN.RTF": its extension says which it is.
    const std::size_t dot = rtfName.rfind('.');
    const bool samePlace = dot != std::string::npos && pdfName.size() > dot &&
                           pdfName.compare(0, dot + 1, rtfName, 0, dot + 1) == 0;
    return {rtfName + between + pdfName,
            rtfName + between + (samePlace ? pdfName.substr(dot) : pdfName)};
}

std::string saveNotice(const SaveFolder& rtfFolder, const std::string& rtfName,
                       const SaveFolder& pdfFolder, const std::string& pdfName) {
    return saveNotice(rtfFolder, savedFileNames(rtfFolder, rtfName, pdfFolder, pdfName).whole);
}

}  // namespace varerazezidedev
