/*
 * Checks how documents are opened, saved and started anew, with the saved bytes, the caption and
 * the state of the window as evidence. Each test works in its own Folder and answers the file
 * dialogs through Choose, where an empty name cancels. Many tests first leave step one or the
 * default view, so that they can tell whether a command resets the window or leaves it alone.
 */
#include "tests/CriteriaFixture.h"
#include "tests/Folder.h"

#include <sys/resource.h>

namespace {

const std::string Refusal = "Error: Izabrani fajl nije kreiran u ovom programu";

// After the mark come the numbers of actions and criteria, then the grid's columns and rows: 4 + 1
// for the labels, and 4 + 2 for the heading and the marks. The 30 cells follow column by column,
// labels first.
const std::string NewDocument =
    Lines("QEN|4|4|5|6|POCETNO|1. Akcija|2. Akcija|3. Akcija|4. Akcija|Ekstrem.|"
          "  1. Kriter.|0|0|0|0|MAX|  2. Kriter.|0|0|0|0|MAX|"
          "  3. Kriter.|0|0|0|0|MAX|  4. Kriter.|0|0|0|0|MAX|");

// Labels of its own, one of them in an old code page, and an empty cell.
const std::string Odd = Lines("QEN|2|2|3|4|Izbor|Ku\xe6"
                              "a|Stan|Ekstrem.|Cena|4|2|MIN|Mesto||7|MAX|");

class Documents : public CriteriaFixture {
protected:
    Folder folder;
};

// Qt replaces "[*]" in a window title by its sign for unsaved changes, so the caption must still
// show it as typed.
TEST_F(Documents, ANewDocumentIsSavedByteForByteUnderTheDefaultExtension) {
    Choose("Save1", folder.Path("prvi čas [*]"));
    EXPECT_EQ(folder.Read("prvi čas [*].qen"), NewDocument);
    EXPECT_EQ(Caption(), "MAXIMAX - " + folder.Path("prvi čas [*].qen"));
}

TEST_F(Documents, OpenShowsTheFileAsItStandsAndSaveGivesItBack) {
    EnterMatrix(example);
    Click("Upomoc");
    Click("konacno");
    // The lines after the last cell are ignored on opening and are gone after the save. The byte
    // E6 shows as Latin-1 but goes back to the file unchanged.
    Choose("Open1", folder.Write("odd.qen", Odd + Lines("3|2|weights are ignored|")));
    EXPECT_THAT(Rows("pocetno"),
                ElementsAre("Izbor|Cena|Mesto", "Kuæa|4|", "Stan|2|7", "Ekstrem.|MIN|MAX"));
    EXPECT_EQ(GridOnTop(), "pocetno");
    EXPECT_EQ(Focus(), "pocetno");
    EXPECT_EQ(Text("Upomoc"), "Prosiren");

    Click("napred");
    Choose("Save1");
    EXPECT_EQ(folder.Read("odd.qen"), Odd);
    // Saving keeps the step, whereas opening went back to the input and to the default view.
    EXPECT_EQ(GridOnTop(), "mali");
}

// The cells are saved by columns, so the typed 12 stands right after the heading of criterion 1.
// After New, typing starts from a fresh cell: 3, not 123.
TEST_F(Documents, SaveSeesAnEditInProgressAndNewShowsInTheEditor) {
    Type("12");
    Choose("Save1", folder.Path("a.qen"));
    EXPECT_THAT(folder.Read("a.qen"), testing::HasSubstr(Lines("  1. Kriter.|12|")));
    Choose("New1");
    Type("3");
    EXPECT_EQ(Values("pocetno")[0], "3|0|0|0");
}

TEST_F(Documents, EachDialogOffersItsLastNameAndCancellingChangesNothing) {
    Choose("Save1", "");
    // A cancelled save gives the document no file, so "SaveAs1" stays disabled.
    EXPECT_THAT(Enabled({"SaveAs1"}), IsEmpty());
    Choose("Save1", folder.Path("a.qen"));
    Choose("Open1", folder.Write("b.qen", Odd));
    Choose("SaveAs1", folder.Write("c.qen", "replaced without a question"));
    Choose("Open1", "");
    Choose("SaveAs1", "");
    const std::string open = "Open: Drumelik (*.qen): ";
    const std::string save = "Save: Drumelik (*.qen): ";
    // The two kinds of dialog remember separately: after b.qen was opened, the save dialog still
    // offers a.qen, the last name saved.
    EXPECT_THAT(FileDialogs(),
                ElementsAre(save, save, open, save + "a.qen", open + "b.qen", save + "c.qen"));
    EXPECT_EQ(Caption(), "MAXIMAX - " + folder.Path("c.qen"));
    EXPECT_EQ(folder.Read("a.qen"), NewDocument);
    EXPECT_EQ(folder.Read("c.qen"), Odd);
}

TEST_F(Documents, ATypedNameIsTakenToTheLetter) {
    Choose("Save1", folder.Path("b"));
    // Quotes and a colon are part of the name, and names without a folder land beside "b". Only
    // "d.txt" has an extension already and gets none added.
    for (const char* name : {"Plan \"b\"", ":c", "d.txt"})
        Choose("SaveAs1", name);
    EXPECT_THAT(folder.Names(), ElementsAre(":c.qen", "Plan \"b\".qen", "b.qen", "d.txt"));
    EXPECT_EQ(Caption(), "MAXIMAX - " + folder.Path("d.txt"));
}

TEST_F(Documents, NewLeavesNothingOfTheDocumentBefore) {
    // A grid of 8 by 9 cells, all "5", larger than a new document's in both directions.
    std::string large = "QEN|7|7|8|9|";
    for (int cell = 0; cell < 8 * 9; ++cell)
        large += "5|";
    Choose("Open1", folder.Write("large.qen", Lines(large)));
    Click("Upomoc");
    Click("konacno");
    Choose("New1");
    EXPECT_EQ(Caption(), "MAXIMAX - Untitled");
    EXPECT_EQ(Text("Upomoc"), "Prosiren");
    EXPECT_THAT(Enabled({"SaveAs1", "nazad"}), IsEmpty());
    Choose("Save1", folder.Path("new.qen"));
    EXPECT_EQ(folder.Read("new.qen"), NewDocument);

    // Growing the grid again would bring up any old "5" left beyond the new document's edge.
    SpinTo("brstanja", 7);
    SpinTo("brakcija", 7);
    Texts empty(7, "0|0|0|0|0|0|0");
    empty.emplace_back("MAX|MAX|MAX|MAX|MAX|MAX|MAX");
    EXPECT_EQ(Values("pocetno"), empty);
}

TEST_F(Documents, CountsAreClampedAndGridSizesTakenAsTheyStand) {
    // One action becomes 2 and 150 criteria become 100, the limits of the counts. The grid size is
    // separate: -3 columns leave one, and 2 rows stay 2.
    Choose("Open1", folder.Write("a.qen", Lines("QEN|1|150|-3|2|corner|")));
    EXPECT_EQ(Text("brakcija") + " " + Text("brstanja"), "2 100");
    EXPECT_THAT(Rows("pocetno"), ElementsAre("corner", ""));
    // This grid has no cell to type into, and the key must do no harm.
    Type("5");

    // 256 columns are still accepted; 257 are refused in the test of failed opens.
    Choose("Open1", folder.Write("b.qen", Lines("QEN|2|2|256|1|corner|label|")));
    EXPECT_EQ(form->pocetno.ColCount(), 256);
    // A changed count lays the grid out anew from both counts, so the 256 columns shrink to the
    // labels and two criteria.
    SpinTo("brakcija", 3);
    EXPECT_THAT(Values("pocetno"), ElementsAre("0|0", "0|0", "0|0", "MAX|MAX"));
}

TEST_F(Documents, AFailedOpenChangesNothingAndSaveStillGoesToTheOwnFile) {
    EnterMatrix(example);
    Choose("Save1", folder.Path("mine.qen"));
    const std::string mine = folder.Read("mine.qen");
    Click("Upomoc");
    Click("napred");

    // The mark must match exactly, in case and length, and a line feed alone ends no line.
    // Oversized grids are refused too. A missing number reads as an empty line, and the text in a
    // box is shown as it stands, tags included.
    const std::pair<std::string, std::string> cases[] = {
        {"", Refusal},
        {Lines("qen|2|2|3|4|"), Refusal},
        {Lines("QEN |2|2|3|4|"), Refusal},
        {"QEN\n2\n2\n3\n4\n", Refusal},
        {Lines("QEN|9|9|257|4|"), Refusal},
        {Lines("QEN|9|9|3|2000000000|"), Refusal},
        {Lines("QEN|"), "MAXIMAX: '' is not a valid integer value."},
        {Lines("QEN|9|9|3|<b>4|"), "MAXIMAX: '<b>4' is not a valid integer value."},
    };
    for (const auto& [bytes, box] : cases) {
        Choose("Open1", folder.Write("other.qen", bytes));
        EXPECT_THAT(Boxes(), ElementsAre(box));
        EXPECT_THAT(Visible({"pocetno", "mali"}), ElementsAre("mali"));
        EXPECT_EQ(Text("Upomoc"), "Uproscen");
        // The file is emptied first, so finding the old contents again proves that Save wrote to
        // it and not to other.qen.
        folder.Write("mine.qen", "");
        Choose("Save1");
        EXPECT_EQ(folder.Read("mine.qen"), mine);
        EXPECT_EQ(folder.Read("other.qen"), bytes);
    }
    Choose("Open1", folder.Path("missing"));
    EXPECT_THAT(Boxes(), ElementsAre("MAXIMAX: File not found."));
    EXPECT_EQ(Caption(), "MAXIMAX - " + folder.Path("mine.qen"));
    // Step two and the simplified view outlived the failures, so the next step is "pomocno".
    Click("napred");
    EXPECT_EQ(GridOnTop(), "pomocno");
}

TEST_F(Documents, ASaveThatFailsPartWayLeavesTheOldFile) {
    Choose("Save1", folder.Path("first.qen"));
    folder.Write("good.qen", Odd);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again. At 100 bytes the new document fits only in part.
    const rlimit tight{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    Choose("SaveAs1", folder.Path("good.qen"));
    setrlimit(RLIMIT_FSIZE, &usual);

    // 27 is EFBIG on Linux, the error of a write beyond the file size limit.
    EXPECT_THAT(Boxes(), ElementsAre("MAXIMAX: I/O error 27."));
    EXPECT_EQ(folder.Read("good.qen"), Odd);
    // No half-written file is left beside the old one.
    EXPECT_THAT(folder.Names(), ElementsAre("first.qen", "good.qen"));
    EXPECT_EQ(Caption(), "MAXIMAX - " + folder.Path("good.qen"));
}

TEST_F(Documents, AStartUpDocumentIsLaidOutAndSavedBackUnderItsWholePath) {
    // 125 letters of two bytes each make 250 bytes, just within the usual limit of 255 for one
    // folder name. The caption is cut at 255 characters, not bytes, which is why the comparison
    // goes through QString.
    std::string longFolder;
    for (int letter = 0; letter < 125; ++letter)
        longFolder += "š";
    longFolder += "/" + std::string(200, 'x');
    std::filesystem::create_directories(folder.Path(longFolder));
    const std::string name = longFolder + "/moj izbor.qen";

    Start(criteria::Maximin, folder.Write(name, Lines("QEN|4|4|5|6|")));
    EXPECT_EQ(QString::fromStdString(Caption()),
              QString::fromStdString("MAXIMIN - " + folder.Path(name)).left(255));
    EXPECT_THAT(Enabled({"SaveAs1"}), IsEmpty());
    Choose("Save1");
    // The file had only counts and a size, so the labels, zeros and marks written here came from
    // laying it out.
    EXPECT_EQ(folder.Read(name), NewDocument);
}

TEST_F(Documents, AStartUpNameThatIsNoFileIsIgnored) {
    // A missing file and a folder are both passed over without a box; one left over would fail the
    // test in TearDown.
    for (const std::string& path : {folder.Path("missing.qen"), folder.Path("")}) {
        Start(criteria::Maximax, path);
        EXPECT_EQ(Caption(), "MAXIMAX - Untitled");
        EXPECT_EQ(Text("pomoc"), " Unos");
    }
}

TEST_F(Documents, ABadStartUpDocumentLeavesAnUntitledWindowWithoutAStep) {
    const std::pair<std::string, std::string> cases[] = {
        {"a letter", Refusal}, {Lines("QEN|9|x|"), "MAXIMAX: 'x' is not a valid integer value."}};
    for (const auto& [bytes, box] : cases) {
        Start(criteria::Maximax, folder.Write("bad.qen", bytes));
        EXPECT_THAT(Boxes(), ElementsAre(box));
        EXPECT_EQ(Caption(), "MAXIMAX - Untitled");
        // The two leading spaces tell this text from the " Unos" of step one, which was never
        // entered.
        EXPECT_EQ(Text("pomoc"), "  Unos");
        EXPECT_EQ(GridOnTop(), "mali");
        EXPECT_EQ(Rows("pocetno"), Texts(5, "||||"));

        // The same file fails again, yet after this attempt "SaveAs1" is enabled. New then brings
        // the window to step one.
        Choose("Open1", folder.Path("bad.qen"));
        EXPECT_THAT(Boxes(), ElementsAre(box));
        EXPECT_THAT(Enabled({"SaveAs1"}), ElementsAre("SaveAs1"));
        Choose("New1");
        EXPECT_EQ(GridOnTop(), "pocetno");
    }
}

} // namespace
