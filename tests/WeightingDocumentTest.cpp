/*
 * Saves and opens documents in the weighting program and checks what becomes of the matrix, the
 * weights, the caption and the commands. A document is the matrix part followed by the weights
 * part, both written here with "|" for a line end. The tests turn on the second part: it may be
 * absent, cut off or wrong, and weights from an earlier document must not slip in. Boxes have to
 * be fetched by the test that causes them, or the fixture's TearDown fails.
 */
#include "criteria/A.h"
#include "criteria/maximax.h"
#include "tests/WeightingFixture.h"

namespace {

using WeightingDocuments = WeightingFixture;

// After the two counts come the grid's columns and rows, labels included, and then the cells
// column by column: 3 by 4 gives twelve, starting with the four of the label column.
const std::string Matrix = "QEN|2|2|3|4|POCETNO|1. Akcija|2. Akcija|Ekstrem.|"
                           "  1. Kriter.|10|5|MAX|  2. Kriter.|2|4|MIN|";
const std::string Weights = "3|2|| TEZINE|1. Krit.|3|2. Krit.|.50|";

TEST_F(WeightingDocuments, ADocumentGoesToMaximaxAndBack) {
    Enter(example, "3|.50");
    Choose("Save1", folder.Path("a"));
    EXPECT_EQ(folder.Read("a.qen"), Lines(Matrix + Weights));

    Start(folder.Path("a.qen"));
    EXPECT_EQ(Caption(), "Velmorin - " + folder.Path("a.qen"));
    EXPECT_THAT(Values("tezine"), ElementsAre("3|.50"));

    // Named in full because the fixture's Start hides it. It ends the weighting program, so form
    // must not be used until Start is called again below.
    User::Start<criteria::TForm1>("MAXIMAX", criteria::Maximax, folder.Path("a.qen"));
    Choose("Save1");
    EXPECT_EQ(folder.Read("a.qen"), Lines(Matrix));

    Start(folder.Path("a.qen"));
    EXPECT_EQ(Values("pocetno"), example);
    EXPECT_THAT(Values("tezine"), ElementsAre("0|0"));
}

TEST_F(WeightingDocuments, ADocumentWithoutWeightsKeepsThoseOnScreen) {
    TypeRow("tezine", 1, "1|2|3|4");
    // Reading ends at the \x1a, so the 3 and .50 behind it are not taken. Shrinking to two
    // criteria drops the 3 and 4 typed above, and they do not return when the next document has
    // five.
    Open(Matrix + "\x1a" + Weights);
    EXPECT_THAT(Values("tezine"), ElementsAre("1|2"));
    Open("QEN|2|5|6|4|");
    EXPECT_THAT(Values("tezine"), ElementsAre("1|2|0|0|0"));
}

TEST_F(WeightingDocuments, OldWeightsNeverComeBack) {
    SpinTo("brstanja", 10);
    TypeRow("tezine", 1, "1|2|3|4|5|6|7|8|9|10");
    Choose("New1");
    SpinTo("brstanja", 6);
    EXPECT_THAT(Values("tezine"), ElementsAre("0|0|0|0|0|0"));

    Enter(example, "3|1");
    // A weights grid with just one row has labels but no weights, and the 3 and 1 from before must
    // not stand in for them.
    Open(Matrix + "3|1|");
    Click("napred");
    EXPECT_THAT(Boxes(), ElementsAre(testing::HasSubstr("Niste uneli vektor tezina!")));
    SpinTo("brakcija", 3);
    EXPECT_THAT(Values("tezine"), ElementsAre("0|0"));
}

TEST_F(WeightingDocuments, AFailureInTheWeightsChangesNothing) {
    // Three by three, so that any part of the two by two document taken over would show in the
    // saved file.
    Enter({"1|2|3", "4|5|6", "7|8|9", "MIN|MAX|MAX"}, "1|2|3");
    Choose("Save1", folder.Path("mine.qen"));
    const std::string mine = folder.Read("mine.qen");
    Click("napred");

    const std::pair<std::string, std::string> cases[] = {
        {"|", "Velmorin: '' is not a valid integer value."},
        {"3|two|", "Velmorin: 'two' is not a valid integer value."},
        {"3|257|", "Error: Izabrani fajl nije kreiran u ovom programu"},
    };
    for (const auto& [weights, box] : cases) {
        Open(Matrix + weights);
        EXPECT_THAT(Boxes(), ElementsAre(box));
        EXPECT_THAT(Visible({"pocetno", "pomocno"}), ElementsAre("pomocno"));
        // Emptied first, so that equal bytes prove that the old document was written again, under
        // its old name.
        folder.Write("mine.qen", "");
        Choose("Save1");
        EXPECT_EQ(folder.Read("mine.qen"), mine);
    }
}

TEST_F(WeightingDocuments, SaveAsIsEnabledByNewAndByAFirstSaveButNotByOpen) {
    Open(Matrix + Weights);
    Choose("Save1");
    EXPECT_THAT(Enabled({"SaveAs1"}), IsEmpty());
    Choose("New1");
    EXPECT_THAT(Enabled({"SaveAs1"}), ElementsAre("SaveAs1"));
    Start();
    Choose("Save1", folder.Path("b"));
    EXPECT_THAT(Enabled({"SaveAs1"}), ElementsAre("SaveAs1"));
}

TEST_F(WeightingDocuments, AfterARefusedStartUpDocumentForwardDrawsStepOne) {
    Start(folder.Write("letter.qen", "Dear Ana"));
    EXPECT_THAT(Boxes(), ElementsAre("Error: Izabrani fajl nije kreiran u ovom programu"));
    EXPECT_EQ(Caption(), "Velmorin - Untitled");
    EXPECT_EQ(GridOnTop(), "krajnje");
    Click("napred");
    EXPECT_EQ(GridOnTop(), "pocetno");
    // Five rows of five cells, labels included, and each of them blank.
    EXPECT_EQ(Rows("tezine"), Texts(5, "||||"));
}

} // namespace
