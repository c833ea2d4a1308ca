#pragma once
// The end of a document and of the run: saving it, and the signals that
// tell the user where it is, or the message that says why it is not.

#include <string>
#include <vector>

#include "documents/DocumentFile.h"
#include "documents/RtfText.h"
#include "documents/YearDocuments.h"
#include "form/Toolkit.h"
#include "platform/Platform.h"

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

// The save notice of HintLine3: "speichere: " + where + the file name, where
// being empty for the program folder ("speichere: BERLIN.RTF") and the
// folder as the user knows it otherwise ("speichere: ~/Dokumente/
// BERLIN.RTF", "speichere: Dokumente\BERLIN.RTF").
std::string saveNotice(const SaveFolder& folder, const std::string& fileName);

// Saves the finished bytes of the document `fileName`. Then four tones
// (1000, 800, 1200, 1000 Hz, 100 ms each), the save notice in HintLine3
// (the folder's front parts left out, "…" in their place, where it is
// longer than the line; never its last folder or the file name), and
// the progress bar stepped from 330 to 365 with a pause of 30 ms after each
// step. Without target.signals the tones and pauses are left out. When the
// save fails: the failure message, no signals, false.
bool saveDocument(const std::string& bytes, DocumentFile& file, const std::string& fileName,
                  const DocumentTarget& target, Toolkit& toolkit, Platform& platform);

// Ends the RTF document with the closing "}" line and saves it with the
// signals of saveDocument.
bool finishDocument(DocumentText& text, DocumentFile& file, const std::string& fileName,
                    const DocumentTarget& target, Toolkit& toolkit, Platform& platform);

// What both styles do: open the document file in the target's folder, or in
// its fallback where the folder may not be written (on failure the message
// and false, with the year table untouched), compose the document of the
// style, and finish it.
using ComposeDocument = DocumentText (*)(CalculationState& state);
bool writeDocument(CalculationState& state, const DocumentTarget& target, Toolkit& toolkit,
                   Platform& platform, ComposeDocument compose);

// The calendar and spreadsheet files, composed before any file is made:
// open the place's file of the format in the target's folder or its
// fallback (on failure the message and false), save the bytes with the
// signals of saveDocument, and note the file's path in state.savedDocument.
bool saveComposedFile(CalculationState& state, const std::string& bytes, DocumentFormat format,
                      const DocumentTarget& target, Toolkit& toolkit, Platform& platform);

}  // namespace varerazezidedev
