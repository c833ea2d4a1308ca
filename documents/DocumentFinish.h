#pragma once
// The end of a document and of the run: saving it, and the signals that
// tell the user it is there, or the message that it is not.

#include <string>

#include "documents/DocumentFile.h"
#include "documents/RtfText.h"
#include "documents/YearDocuments.h"
#include "form/Toolkit.h"
#include "platform/Platform.h"

namespace varerazezidedev {

// The message box "Achtung !" / "KANN TABELLE NICHT ABSPEICHERN. ...".
void showSaveFailure(Toolkit& toolkit);

// Saves the finished bytes of a place's document of the format. Then four
// tones (1000, 800, 1200, 1000 Hz, 100 ms each), the save notice
// "speichere: " + the first 35 characters of the place name + the format's
// ending (".RTF") in HintLine3, and the progress bar stepped from 330 to 365
// with a pause of 30 ms after each step. Without target.signals the tones
// and pauses are left out. When the save fails: the failure message, no
// signals, false.
bool saveDocument(const std::string& bytes, DocumentFile& file, const std::string& placeName,
                  DocumentFormat format, const DocumentTarget& target, Toolkit& toolkit,
                  Platform& platform);

// Ends the RTF document with the closing "}" line and saves it with the
// signals of saveDocument.
bool finishDocument(DocumentText& text, DocumentFile& file, const std::string& placeName,
                    const DocumentTarget& target, Toolkit& toolkit, Platform& platform);

// What both styles do: open the document file (on failure the message and
// false, with the year table untouched), compose the document of the style,
// and finish it.
using ComposeDocument = DocumentText (*)(CalculationState& state);
bool writeDocument(CalculationState& state, const DocumentTarget& target, Toolkit& toolkit,
                   Platform& platform, ComposeDocument compose);

// The calendar and spreadsheet files, composed before any file is made:
// open the place's file of the format (on failure the message and false),
// save the bytes and give the signals of saveDocument.
bool saveComposedFile(const std::string& bytes, DocumentFormat format,
                      const std::string& placeName, const DocumentTarget& target,
                      Toolkit& toolkit, Platform& platform);

}  // namespace varerazezidedev
