// What the run tells the user of a save: the notice, and the message that
// names each folder tried and why it did not take the document.

#include <gtest/gtest.h>

#include <cerrno>

#include "form/SaveMessages.h"

namespace varerazezidedev {
namespace {

const std::string generalFailureText =
    "KANN TABELLE NICHT ABSPEICHERN. Gleiche Datei schon in anderer Benutzung oder "
    "Speichermedium nicht bereit oder ein verwendetes Zeichen innerhalb des eingegebenen "
    "Ortsnamens kann dieses Windows nicht als file-Name akzeptieren. Eventuell ist der Name auch "
    "zu lang. In hartn\xE4" "ckigen F\xE4llen bitte Programm ganz neu starten";

TEST(SaveFailureText, NamesTheFileTheFolderAndTheReason) {
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {EACCES, "keine Schreibberechtigung"},
        {EPERM, "keine Schreibberechtigung"},
        {EROFS, "das Speichermedium ist schreibgesch\xFCtzt"},
        {ENOSPC, "das Speichermedium ist voll"},
        {ENOENT, "den Ordner gibt es nicht"},
        {ENOTDIR, "den Ordner gibt es nicht"},
        {EISDIR, "an ihrer Stelle steht ein Ordner"},
        {EBUSY, "die Datei ist in anderer Benutzung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // The folder is UTF-8 in the failure and Windows-1252 in the message.
        EXPECT_EQ(saveFailureText("K\xD6LN.RTF", {{"/home/anna/K\xC3\xB6ln/", c.error}}),
                  std::string("KANN TABELLE NICHT ABSPEICHERN. Die Datei K\xD6LN.RTF l\xE4sst sich "
                              "im Ordner /home/anna/K\xF6ln/ nicht speichern: ") +
                      c.reason + ".");
    }
}

TEST(SaveFailureText, TwoFoldersAreNamedWithTheirReasons) {
    EXPECT_EQ(saveFailureText("SANTIAGO.RTF", {{"/opt/v/", EACCES}, {"/home/anna/Dokumente/", ENOSPC}}),
              "KANN TABELLE NICHT ABSPEICHERN. Die Datei SANTIAGO.RTF l\xE4sst sich weder im Ordner "
              "/opt/v/ speichern (keine Schreibberechtigung) noch im Ordner /home/anna/Dokumente/ "
              "(das Speichermedium ist voll).");
}

// A failure the program cannot explain (a name the system refuses, a name
// too long) keeps the general text, which names the place name as a
// possible cause; so does one unexplained failure among several.
TEST(SaveFailureText, AnUnexplainedFailureGetsTheGeneralText) {
    EXPECT_EQ(saveFailureText("A.RTF", {{"/tmp/", ENAMETOOLONG}}), generalFailureText);
    EXPECT_EQ(saveFailureText("A.RTF", {{"/tmp/", 0}}), generalFailureText);
    EXPECT_EQ(saveFailureText("A.RTF", {{"/opt/", EACCES}, {"/tmp/", EINVAL}}), generalFailureText);
}

TEST(SaveNotice, NamesTheFolderAsTheUserKnowsIt) {
    SaveFolder program("/opt/varerazezidedev/bin/");
    EXPECT_EQ(saveNotice(program, "BERLIN.RTF"), "speichere: BERLIN.RTF");
    SaveFolder documents("/home/anna/Dokumente/");
    documents.shownAs = "/home/anna/Dokumente/";
    EXPECT_EQ(saveNotice(documents, "BERLIN.ics"), "speichere: /home/anna/Dokumente/BERLIN.ics");
}

}  // namespace
}  // namespace varerazezidedev
