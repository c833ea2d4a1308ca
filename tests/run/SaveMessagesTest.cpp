// What the run tells the user of a save: the notice, and the message that
// names each folder tried and why it did not take the document. (The
// notice fitted to the form's line: tests/form/FittedSaveNoticeTest.cpp.)

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/Platform.h"
#include "run/SaveMessages.h"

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
#ifdef ETXTBSY
        {ETXTBSY, "die Datei ist in anderer Benutzung"},
#endif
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

// A document another program holds open (on Windows a sharing or lock
// violation) is named as such, with what the user can do about it, also
// where it is one of two folders tried.
TEST(SaveFailureText, ADocumentOpenElsewhereIsNamedWithTheAdvice) {
    const std::string advice = " Bitte schlie\xDF" "en Sie sie dort und versuchen Sie es noch einmal.";
    EXPECT_EQ(saveFailureText("BERLIN.RTF", {{"C:\\\xC3\x84pfel\\", EBUSY}}),
              "KANN TABELLE NICHT ABSPEICHERN. Die Datei BERLIN.RTF l\xE4sst sich im Ordner "
              "C:\\\xC4pfel\\ nicht speichern: die Datei ist in einem anderen Programm "
              "ge\xF6" "ffnet." + advice);
    EXPECT_EQ(saveFailureText("BERLIN.RTF", {{"/opt/v/", EACCES}, {"/home/anna/Dokumente/", EBUSY}}),
              "KANN TABELLE NICHT ABSPEICHERN. Die Datei BERLIN.RTF l\xE4sst sich weder im Ordner "
              "/opt/v/ speichern (keine Schreibberechtigung) noch im Ordner /home/anna/Dokumente/ "
              "(die Datei ist in einem anderen Programm ge\xF6" "ffnet)." + advice);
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

// The PDF beside the RTF: the notice names the PDF's folder only where it
// is not the RTF's.
TEST(SaveNotice, NamesTheRtfAndThePdfBesideIt) {
    SaveFolder program("/opt/varerazezidedev/bin/");
    SaveFolder documents("/home/anna/Dokumente/");
    documents.shownAs = "~/Dokumente/";
    EXPECT_EQ(saveNotice(program, "BERLIN.RTF", program, "BERLIN.pdf"),
              "speichere: BERLIN.RTF und BERLIN.pdf");
    EXPECT_EQ(saveNotice(documents, "BERLIN.RTF", documents, "BERLIN.pdf"),
              "speichere: ~/Dokumente/BERLIN.RTF und BERLIN.pdf");
    EXPECT_EQ(saveNotice(program, "BERLIN.RTF", documents, "BERLIN.pdf"),
              "speichere: BERLIN.RTF und ~/Dokumente/BERLIN.pdf");
}

TEST(PdfFailureText, SaysTheRtfIsSavedAndWhyThePdfIsNot) {
    EXPECT_EQ(pdfFailureText("K\xD6LN.RTF", "K\xD6LN.pdf", {{"/home/anna/", EISDIR}}),
              "Die Tabelle ist als K\xD6LN.RTF gespeichert, ihre PDF-Datei aber nicht. Die Datei "
              "K\xD6LN.pdf l\xE4sst sich im Ordner /home/anna/ nicht speichern: an ihrer Stelle "
              "steht ein Ordner.");
    EXPECT_EQ(pdfFailureText("A.RTF", "A.pdf", {{"/tmp/", ENAMETOOLONG}}),
              "Die Tabelle ist als A.RTF gespeichert, ihre PDF-Datei aber nicht. " +
                  generalFailureText.substr(std::string("KANN TABELLE NICHT ABSPEICHERN. ").size()));
}

}  // namespace
}  // namespace varerazezidedev
