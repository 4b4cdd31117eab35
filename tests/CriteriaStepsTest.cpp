/*
 * Drives the window through its four steps, from the input matrix over the scaled matrix and the
 * best or worst value of each row to the result. The tests act mostly as a user would, by clicks,
 * menu choices and keys, and then read the grids, the status text, the focus and the enabled
 * commands. Where a case needs an odd matrix, they write to form->pocetno directly. A test for the
 * other criterion calls Start again, which replaces the window made by SetUp.
 */
#include "tests/CriteriaFixture.h"

#include <QAction>
#include <QScrollBar>
#include <QTableView>

namespace {

// The status texts are compared exactly, so the spaces at either end count.
const std::string OneBest = "  Po ovoj metodi ovo je resenje";
const std::string SeveralBest = "  Ima vise akcija koje donose iste rezultate. ";

// Maximax's wording, with columns counted from 1. Maximin's differs in its punctuation and has a
// test of its own.
std::string FailedColumn(int col) {
    return "Error: Minimum ili maksimum je 0 u koloni " + std::to_string(col) +
           ". Molim vas proverite sta ste uneli.";
}

class CriteriaSteps : public CriteriaFixture {
protected:
    // The button's caption and the checked menu items.
    std::string ViewShown() const {
        std::string view = Text("Upomoc");
        for (const char* item : {"Prosiren1", "Uproscen1"})
            if (Find<QAction>(item).isChecked())
                view += std::string(" ") + item;
        return view;
    }
};

// Column 1 is MAX and is divided by its largest value: 5 / 10 = 0.5. Column 2 is MIN, so its
// smallest value is divided by each cell: 2.5 / 4 = 0.625.
TEST_F(CriteriaSteps, MaximaxWalksTheExample) {
    EnterMatrix(example);
    Click("napred");
    EXPECT_THAT(Rows("mali"),
                ElementsAre("II Matrica|  1. Kriter.|  2. Kriter.", "1. Akcija|1.000000|0.625000",
                            "2. Akcija|0.500000|1.000000", "3. Akcija|0.800000|0.312500"));
    Click("napred");
    // Only the largest value of a row stays, in its own column, and the other cells are blank.
    // Rows 1 and 2 both reach 1, so both appear in the result and row 3 drops out.
    EXPECT_THAT(Rows("medju"), ElementsAre("III Matrica|1. Krit.|2. Krit.", "1. Akcija|1.000000|",
                                           "2. Akcija||1.000000", "3. Akcija|0.800000|"));
    Click("napred");
    EXPECT_THAT(Rows("krajnje"),
                ElementsAre("IV Matrica| OPT.", "1. Akcija|1.000000", "2. Akcija|1.000000"));
}

// Maximin takes the smallest value of each row, 0.625, 0.5 and 0.3125, and then the largest of
// these, so action 1 wins alone. The simplified view shows step three in "pomocno" instead of
// "medju".
TEST_F(CriteriaSteps, MaximinWalksTheExampleInTheSimplifiedView) {
    Start(criteria::Maximin);
    EXPECT_EQ(Caption(), "MAXIMIN - Untitled");
    EnterMatrix(example);
    Click("Upomoc");
    Choose("Napred1");
    Choose("Napred1");
    EXPECT_EQ(GridOnTop(), "pomocno");
    EXPECT_EQ(Text("pomoc"), " Minimalne vrednosti u redu ");
    EXPECT_THAT(Rows("pomocno"), ElementsAre("III Matrica|OPT.", "1. Akcija|0.625000",
                                             "2. Akcija|0.500000", "3. Akcija|0.312500"));
    Choose("Kraj1");
    EXPECT_THAT(Rows("krajnje"), ElementsAre("IV Matrica| OPT.", "1. Akcija|0.625000"));
    EXPECT_EQ(Text("pomoc"), OneBest);
    Choose("Pocetno1");
    EXPECT_EQ(GridOnTop(), "pocetno");
    EXPECT_EQ(Values("pocetno"), example);
}

TEST_F(CriteriaSteps, ANewResultIsShownFromItsFirstRow) {
    // Forty equal actions all tie, which makes the result too long for the window.
    Texts tied(40, "1|1");
    tied.emplace_back("MAX|MAX");
    EnterMatrix(tied);
    Click("konacno");
    auto& result = Find<QTableView>("krajnje");

    // The keys take the current cell along, and the scroll bar does not.
    for (const bool byKeys : {true, false}) {
        QScrollBar& bar = *result.verticalScrollBar();
        if (byKeys)
            Press(Qt::Key_End, Qt::ControlModifier);
        else
            ClickAt(bar, {bar.width() / 2, bar.height() * 3 / 4});
        // Makes sure that the grid has really scrolled; without this the check for row 0 below
        // would prove nothing.
        ASSERT_GT(result.rowAt(0), 0);
        Click("nazad");
        SpinTo("brakcija", 30);
        Click("konacno");
        EXPECT_EQ(result.rowAt(0), 0);
        EXPECT_EQ(CurrentCell("krajnje"), QPoint(1, 1));
    }
}

TEST_F(CriteriaSteps, EachStepHasItsGridItsTextAndItsCommands) {
    const Texts all{"nazad",    "Pocetno1", "napred", "Napred1",   "konacno",  "Kraj1",
                    "brakcija", "brstanja", "Upomoc", "Prosiren1", "Uproscen1"};
    // The end is not included: range(2, 11) runs from "napred" to "Uproscen1", which leaves out
    // the two commands that go back.
    const auto range = [&](int from, int to) {
        return Texts(all.begin() + from, all.begin() + to);
    };
    const std::tuple<const char*, std::string, Texts> steps[] = {
        {"pocetno", " Unos", range(2, 11)},
        {"mali", " Matrica linearizovanih koeficijenata", all},
        {"medju", " Maksimalne vrednosti u redu ", range(0, 6)},
        {"krajnje", SeveralBest, range(0, 2)},
    };
    EnterMatrix(example);
    for (const auto& [grid, status, enabled] : steps) {
        EXPECT_THAT(Visible({"pocetno", "pomocno", "krajnje", "medju", "mali"}), ElementsAre(grid));
        EXPECT_EQ(Focus(), grid);
        EXPECT_EQ(Text("pomoc"), status);
        EXPECT_EQ(Enabled(all), enabled);
        // At the last step "napred" is disabled, so the fourth click has no effect.
        Click("napred");
    }
    // One click leads from the result straight to the input, not to the step before.
    Click("nazad");
    EXPECT_EQ(Focus(), "pocetno");
}

// Column 1 has the maximum 3.0000001, so action 2 gets 3 / 3.0000001 = 0.99999997, which is
// 1.000000 at six decimals. It therefore ties with its own 1 in column 2, and with action 6 in the
// result.
TEST_F(CriteriaSteps, TiesAreDecidedAtSixDecimalsAndAMidEditValueCounts) {
    EnterMatrix({"1|1", "3|3", "1|1", "1|1", "1|1", "1|1", "MAX|MAX"});
    TypeRow("pocetno", 6, "3.0000001");
    Click("napred");
    Click("napred");
    EXPECT_EQ(Values("medju")[1], "1.000000|1.000000");
    Click("napred");
    EXPECT_THAT(Rows("krajnje"),
                ElementsAre("IV Matrica| OPT.", "2. Akcija|1.000000", "6. Akcija|1.000000"));
}

// The smallest value of row 1 is -0.0000001, shown as -0.000000, and that of row 2 is 0. They are
// equal at six decimals although their texts differ, so comparing the texts would wrongly part
// them.
TEST_F(CriteriaSteps, TheTwoZerosTie) {
    Start(criteria::Maximin);
    EnterMatrix({"0|0|1", "1|1|0", "MAX|MAX|MAX"});
    form->pocetno.SetCell(1, 1, "-0.0000001");
    Click("napred");
    Click("napred");
    EXPECT_THAT(Values("medju"), ElementsAre("-0.000000|0.000000|", "||0.000000"));
    Click("napred");
    EXPECT_THAT(Values("krajnje"), ElementsAre("-0.000000", "0.000000"));
    EXPECT_EQ(Text("pomoc"), SeveralBest);
}

// Column 1 is MAX with a maximum of 0, column 3 is MIN with a minimum of 0, and 1E400 in column 5
// is too large for a double. Columns 2 and 4 are in order and get no box.
TEST_F(CriteriaSteps, EachFailingColumnGetsABoxAndTheScreenStays) {
    EnterMatrix({"0|1|3|1|1", "0|2|0|1|1", "MAX|MAX|MIN|MIN|MAX"});
    form->pocetno.SetCell(5, 2, "1E400");
    for (const char* button : {"napred", "konacno"}) {
        Click(button);
        EXPECT_THAT(Boxes(), ElementsAre(FailedColumn(1), FailedColumn(3), FailedColumn(5)));
        EXPECT_EQ(GridOnTop(), "pocetno");
        EXPECT_EQ(Text("pomoc"), " Unos");
    }
    // With ones in row 2, each column has a divisor other than 0 and the step succeeds.
    TypeRow("pocetno", 2, "1|1|1|1|1");
    Click("napred");
    EXPECT_EQ(GridOnTop(), "mali");
}

TEST_F(CriteriaSteps, MaximinWordsTheFailureInItsOwnWay) {
    Start(criteria::Maximin);
    EnterMatrix({"1|0", "1|0", "MAX|MAX"});
    Click("napred");
    EXPECT_THAT(Boxes(), ElementsAre("Error: Minimum ili maksimum je 0 u koloni 2 . Molim vas "
                                     "proverite sta ste uneli"));
}

// The lower-case "max" counts as MIN, so column 1 becomes 2 / 2 = 1 and 2 / 4 = 0.5. Column 2 is
// MAX with maximum 2, and its -3 becomes -1.5.
TEST_F(CriteriaSteps, AnyMarkButMaxMeansMinAndNegativeValuesAreDivided) {
    EnterMatrix({"2|1", "4|2", "MAX|MAX"});
    form->pocetno.SetCell(1, 3, "max");
    form->pocetno.SetCell(2, 1, "-3");
    Click("napred");
    EXPECT_THAT(Values("mali"), ElementsAre("1.000000|-1.500000", "0.500000|1.000000"));
}

TEST_F(CriteriaSteps, ACountChangedAtStepTwoShowsAtStepThree) {
    EnterMatrix(example);
    Click("napred");
    SpinTo("brakcija", 2);
    // The step-two grid still has its three rows; the new count is seen only when the next step
    // calculates from the input grid.
    EXPECT_EQ(GridOnTop(), "mali");
    EXPECT_EQ(Values("mali").size(), 3U);
    for (int tab = 0; tab < 3; ++tab)
        Press(Qt::Key_Tab);
    Type("9"); // At the covered input grid, which must not take it.
    EXPECT_THAT(Values("pocetno"), ElementsAre("10|4", "5|2.5", "MAX|MIN"));
    Click("napred");
    EXPECT_THAT(Values("medju"), ElementsAre("1.000000|", "|1.000000"));
    EXPECT_EQ(Focus(), "medju");

    Click("nazad");
    Click("napred");
    // The third action comes back with zeros. Column 2 is MIN, so its minimum is now 0 and the
    // step fails, while column 1 still has its maximum of 10.
    SpinTo("brakcija", 3);
    Click("napred");
    EXPECT_THAT(Boxes(), ElementsAre(FailedColumn(2)));
    EXPECT_EQ(GridOnTop(), "mali");
    EXPECT_EQ(form->CurrentStep, 1);
}

TEST_F(CriteriaSteps, TheGridDecidesWhichActionsTakePartNotTheCount) {
    EnterMatrix({"1|1", "2|2", "3|3", "4|4", "MAX|MAX"});
    Click("konacno");
    Click("nazad");
    // The last row is read as the marks, whatever it holds. "3" is not MAX, so both columns are
    // MIN and action 1 gets 1 / 1 against 1 / 2 for action 2.
    form->pocetno.SetRowCount(4); // Two actions, with "3" for marks.
    Click("konacno");
    EXPECT_THAT(Rows("krajnje"), ElementsAre("IV Matrica| OPT.", "1. Akcija|1.000000"));

    Click("nazad");
    // Row 6 now holds the marks and is not MAX either, so the smallest value, 0.5 in row 5, wins.
    form->pocetno.SetRowCount(7); // Five actions.
    form->pocetno.SetCell(1, 5, "0.5");
    form->pocetno.SetCell(2, 5, "0.5");
    Click("napred");
    Click("napred");
    EXPECT_EQ(Rows("medju").back(), "5. Akcija|1.000000|1.000000");
    Click("napred");
    EXPECT_THAT(Rows("krajnje"), ElementsAre("IV Matrica| OPT.", "5. Akcija|1.000000"));
}

TEST_F(CriteriaSteps, AMatrixWithoutValuesHasNoResult) {
    EnterMatrix(example);
    Click("konacno");
    // In turn: no criterion column, then a heading and marks without actions, then the heading
    // alone. Each pass ends at the result, from which the next one goes back.
    for (const auto& [cols, rows] : {std::pair{1, 5}, {3, 2}, {3, 1}}) {
        Click("nazad");
        form->pocetno.SetColCount(cols);
        form->pocetno.SetRowCount(rows);
        for (int step = 2; step <= 4; ++step)
            Click("napred");
        EXPECT_THAT(Rows("krajnje"), ElementsAre("IV Matrica| OPT."));
        EXPECT_EQ(Text("pomoc"), "");
    }
}

TEST_F(CriteriaSteps, TheViewButtonAndTheViewMenuAgree) {
    EXPECT_EQ(ViewShown(), "Prosiren Prosiren1");
    Click("Upomoc");
    EXPECT_EQ(ViewShown(), "Uproscen Uproscen1");
    // Choosing the item that is already checked must not clear its mark, though Qt toggles a
    // checkable action at each click.
    for (int twice = 0; twice < 2; ++twice) {
        Choose("Prosiren1");
        EXPECT_EQ(ViewShown(), "Prosiren Prosiren1");
    }
}

// The new third column holds zeros, so choosing the view brings up its box. The choice is kept all
// the same: once the column is gone the view holds, and step three appears in "pomocno".
TEST_F(CriteriaSteps, AViewChosenAsAStepFailsHoldsAtTheNextStep) {
    EnterMatrix(example);
    Click("napred");
    SpinTo("brstanja", 3);
    Choose("Uproscen1");
    EXPECT_THAT(Boxes(), ElementsAre(FailedColumn(3)));
    SpinTo("brstanja", 2);
    Click("napred");
    EXPECT_EQ(ViewShown(), "Uproscen Uproscen1");
    Click("napred");
    EXPECT_EQ(GridOnTop(), "pomocno");
}

} // namespace
