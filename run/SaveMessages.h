#pragma once
// What the run tells the user of a save, in the words the window and the
// companion share: the notice of the saved document and the message of a
// document that could not be saved.

#include <string>
#include <utility>
#include <vector>

#include "documents/DocumentFile.h"

namespace varerazezidedev {

// The text of the message "KANN TABELLE NICHT ABSPEICHERN. ..." for the
// failures of one save, a folder each, Windows-1252. Where a folder could
// not be written it names the folder and the reason ("keine
// Schreibberechtigung", "das Speichermedium ist voll", ...; for a document
// that another program holds open, "die Datei ist in einem anderen Programm
// geöffnet" with the advice to close it there); where the file
// name itself was not accepted, it says that the place name may hold a
// character the system does not accept as a file name.
std::string saveFailureText(const std::string& fileName, const std::vector<SaveFailure>& failures);

// The message of a PDF that could not be saved beside its saved RTF: "Die
// Tabelle ist als BERLIN.RTF gespeichert, ihre PDF-Datei aber nicht." and
// the folders and reasons as above.
std::string pdfFailureText(const std::string& rtfName, const std::string& pdfName,
                           const std::vector<SaveFailure>& failures);

// The start of every save notice.
constexpr const char* saveNoticeStart = "speichere: ";

// The save notice of SaveNoticeLine: "speichere: " + where + the file name, where
// being empty for the program folder ("speichere: BERLIN.RTF") and the
// folder as the user knows it otherwise ("speichere: ~/Dokumente/
// BERLIN.RTF", "speichere: Dokumente\BERLIN.RTF").
std::string saveNotice(const SaveFolder& folder, const std::string& fileName);
// What the notice names after the folder: the saved file, or the RTF and
// the PDF beside it ("BERLIN.RTF und BERLIN.pdf", the PDF's folder named
// too where it is not the RTF's); and the shorter form it takes where its
// line is too short for that: the PDF's name without the place
// ("BERLIN.RTF und .pdf"), or its folder left out ("BERLIN.RTF und
// …\BERLIN.pdf").
struct NoticeFileNames {
    NoticeFileNames(const std::string& fileName) : whole(fileName), shorter(fileName) {}
    NoticeFileNames(std::string wholeNames, std::string shorterNames)
        : whole(std::move(wholeNames)), shorter(std::move(shorterNames)) {}

    std::string whole;
    std::string shorter;
};
NoticeFileNames savedFileNames(const SaveFolder& rtfFolder, const std::string& rtfName,
                               const SaveFolder& pdfFolder, const std::string& pdfName);
// The notice of the RTF and the PDF beside it: "speichere: BERLIN.RTF und
// BERLIN.pdf".
std::string saveNotice(const SaveFolder& rtfFolder, const std::string& rtfName,
                       const SaveFolder& pdfFolder, const std::string& pdfName);

}  // namespace varerazezidedev
