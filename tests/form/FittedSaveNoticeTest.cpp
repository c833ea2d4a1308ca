// The save notice as the form's line shows it: whole where it fits, and
// where it does not, the folder, the second file name and the font giving
// way in turn, the file names never cut.

#include <gtest/gtest.h>

#include <string>

#include "form/RunNotices.h"
#include "platform/Platform.h"
#include "tests/support/ScriptedToolkit.h"
#include "toolkit/ControlIds.h"

namespace varerazezidedev {
namespace {

// A notice longer than its line leaves out the folder's front parts, "…"
// in their place, then the whole folder; the file name stays whole.
TEST(SaveNotice, ALongNoticeLeavesOutTheFoldersFrontThenTheFolder) {
    testing::ScriptedToolkit toolkit;
    toolkit.createLabel(ids::SaveNoticeLine, 0, 0, hintLineWidth, 20, "", LabelAlignment::Left);
    const std::string sep(1, pathSeparator);
    SaveFolder deep("/tmp/");
    deep.shownAs = sep + "home" + sep + "anna" + sep + "Dokumente" + sep + "Agnihotra" + sep;
    const std::string notice =
        fittedSaveNotice(toolkit, ids::SaveNoticeLine, hintLineWidth, deep, {"SANTIAGO.RTF"});
    EXPECT_EQ(notice, "speichere: \x85" + sep + "Dokumente" + sep + "Agnihotra" + sep + "SANTIAGO.RTF");
    EXPECT_LE(toolkit.textWidth(ids::SaveNoticeLine, notice), hintLineWidth);

    EXPECT_EQ(fittedSaveNotice(toolkit, ids::SaveNoticeLine, hintLineWidth, deep,
                               {"SANKT MARTIN AM GRIMMINGE.RTF"}),
              "speichere: \x85" + sep + "SANKT MARTIN AM GRIMMINGE.RTF");
    SaveFolder program("/opt/varerazezidedev/bin/");
    EXPECT_EQ(fittedSaveNotice(toolkit, ids::SaveNoticeLine, hintLineWidth, program, {"BERLIN.RTF"}),
              "speichere: BERLIN.RTF");
}

// The notice of the RTF and its PDF names both files whole in every folder:
// first the folder gives way, then the PDF's name gives way to its
// extension, then the line is drawn smaller (at most a third more
// characters: ScriptedToolkit::textFits), and where even that is too
// wide, the two names stand alone.
TEST(SaveNotice, BothFileNamesStayWholeWhateverGivesWay) {
    const std::string sep(1, pathSeparator);
    SaveFolder program("/opt/varerazezidedev/bin/");
    SaveFolder documents("/home/anna/Dokumente/");
    documents.shownAs = "~" + sep + "Dokumente" + sep;
    const std::string E = "\x85" + sep;
    const std::string frankfurt = "FRANKFURT AM MAIN HAUPTBA";
    struct Case {
        const SaveFolder& folder;
        std::string place;
        int width;  // the line's, in characters
        std::string want;
        bool smaller;  // whether the toolkit must draw it smaller
        const char* what;
    };
    const Case cases[] = {
        {documents, "K\xD6LN", 48, "speichere: ~" + sep + "Dokumente" + sep + "K\xD6LN.RTF und K\xD6LN.pdf",
         false, "fits whole"},
        {documents, "ST. ULRICH", 48, "speichere: " + E + "ST. ULRICH.RTF und ST. ULRICH.pdf", false,
         "the folder goes first"},
        {documents, "M\xD6NCHENGLADBACH", 48, "speichere: " + E + "M\xD6NCHENGLADBACH.RTF und .pdf",
         false, "then the PDF's name, not its extension"},
        {documents, frankfurt, 48, "speichere: " + E + frankfurt + ".RTF und .pdf", true,
         "then the size of the font"},
        {program, frankfurt, 48, "speichere: " + frankfurt + ".RTF und .pdf", true,
         "in the program folder"},
        {documents, frankfurt, 33, frankfurt + ".RTF und .pdf", true, "at last the names alone"},
    };
    for (const Case& c : cases) {
        testing::ScriptedToolkit toolkit;
        toolkit.characterWidth = 1;
        toolkit.createLabel(ids::SaveNoticeLine, 0, 0, c.width, 20, "", LabelAlignment::Left);
        const std::string notice =
            fittedSaveNotice(toolkit, ids::SaveNoticeLine, c.width, c.folder,
                             savedFileNames(c.folder, c.place + ".RTF", c.folder, c.place + ".pdf"));
        EXPECT_EQ(notice, c.want) << c.what;
        EXPECT_EQ(toolkit.textWidth(ids::SaveNoticeLine, notice) > c.width, c.smaller) << c.what;
        EXPECT_TRUE(toolkit.textFits(ids::SaveNoticeLine, notice)) << c.what;
    }
    // A PDF in another folder than its RTF keeps its name; its folder gives way.
    const NoticeFileNames apart = savedFileNames(program, "A.RTF", documents, "A.pdf");
    EXPECT_EQ(apart.whole, "A.RTF und ~" + sep + "Dokumente" + sep + "A.pdf");
    EXPECT_EQ(apart.shorter, "A.RTF und " + E + "A.pdf");
}

}  // namespace
}  // namespace varerazezidedev
