#pragma once
// What the run tells the user of a save: the notice of the saved document
// and the message of a document that could not be saved.

#include <string>
#include <vector>

#include "documents/DocumentFile.h"

namespace varerazezidedev {

// The text of the message "KANN TABELLE NICHT ABSPEICHERN. ..." for the
// failures of one save, a folder each, Windows-1252. Where a folder could
// not be written it names the folder and the reason ("keine
// Schreibberechtigung", "das Speichermedium ist voll", ...); where the file
// name itself was not accepted, it says that the place name may hold a
// character the system does not accept as a file name.
std::string saveFailureText(const std::string& fileName, const std::vector<SaveFailure>& failures);

// The save notice of HintLine3: "speichere: " + where + the file name, where
// being empty for the program folder ("speichere: BERLIN.RTF") and the
// folder as the user knows it otherwise ("speichere: /home/anna/Dokumente/
// BERLIN.RTF").
std::string saveNotice(const SaveFolder& folder, const std::string& fileName);

}  // namespace varerazezidedev
