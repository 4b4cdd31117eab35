/*
 * Walks the weighting program through its five steps: input, linearised matrix with normalised
 * weights, weighted matrix, sums, best actions. "napred" goes one step on, "konacno" straight to
 * the end and "nazad" back to the input. The tests compare the shown text, because results are
 * carried from step to step as rounded text. Failures must end at step one with one box, which the
 * test fetches with Boxes(). Values that cannot be typed are set in the grid or come from a
 * document.
 */
#include "common/CheckedMath.h"
#include "tests/WeightingFixture.h"
#include "weighting/Real48.h"

#include <QScrollBar>
#include <QTableView>

namespace {

const std::string OneBest = "   Najbolja je gore navedena akcija (jedinstveno resenje)";
const std::string SeveralBest = "   Najbolje su gore navedene alternative (visestruko resenje)";
const std::string NoWeights = "Error: Niste uneli vektor tezina! Molim vas unesite ih.";

class WeightingSteps : public WeightingFixture {
protected:
    void Forward(int steps) {
        for (int step = 0; step < steps; ++step)
            Click("napred");
    }

    void ExpectStepOne() const {
        // The step's number alone would not do: the grids and commands have to match it.
        EXPECT_THAT(Visible({"pocetno", "tezine", "pomocno", "pomtez"}),
                    ElementsAre("pocetno", "tezine"));
        EXPECT_THAT(Enabled({"nazad", "brakcija"}), ElementsAre("brakcija"));
        EXPECT_EQ(Text("pomoc"), "  Pocetne matrice");
        EXPECT_EQ(form->CurrentStep, 1);
    }
};

TEST_F(WeightingSteps, TheExampleIsWalkedToItsOneBestAction) {
    Enter(example, "3|1");
    EXPECT_THAT(Rows("tezine"), ElementsAre("|1. Krit.|2. Krit.", " TEZINE|3|1"));
    Click("napred");
    // A MAX column is divided by its maximum, so 5 becomes 5/10; in a MIN column the minimum is
    // divided by the value, so 4 becomes 2/4. The weights are divided by their sum: 3/4 and 1/4.
    EXPECT_THAT(Rows("pomocno"),
                ElementsAre("L Matrica|  1. Kriter.|  2. Kriter.", "1. Akcija|1.000000|1.000000",
                            "2. Akcija|0.500000|0.500000", "Ekstrem.|MAX|MIN"));
    EXPECT_THAT(Rows("pomtez"),
                ElementsAre("N Matrica|1. Krit.|2. Krit.", " TEZINE|0.750000|0.250000"));
    Click("napred");
    // Each cell times its column's weight, as in 0.5 * 0.75 = 0.375. The next step adds up the
    // rows: 0.375 + 0.125 = 0.5.
    EXPECT_THAT(Rows("pomocno"),
                ElementsAre("TN Matrica|  1. Kriter.|  2. Kriter.", "1. Akcija|0.750000|0.250000",
                            "2. Akcija|0.375000|0.125000"));
    Click("napred");
    EXPECT_THAT(Rows("pomocno"),
                ElementsAre("|  1. Kriter.", "1. Akcija|1.000000", "2. Akcija|0.500000"));
    Click("napred");
    EXPECT_THAT(Rows("krajnje"), ElementsAre("IV Matrica| Opt.", "1. Akcija|1.000000"));
    Click("nazad");
    EXPECT_EQ(Values("pocetno"), example);
}

TEST_F(WeightingSteps, EachStepHasItsGridsItsTextAndItsCommands) {
    // Ordered so that each step's commands are one unbroken range: back, forward, end, then the
    // counts, with button and menu item side by side.
    const Texts all{"nazad",   "Pocetno1", "napred",   "Napred1",
                    "konacno", "Kraj1",    "brakcija", "brstanja"};
    const auto range = [&](int from, int to) {
        return Texts(all.begin() + from, all.begin() + to);
    };
    const std::tuple<Texts, std::string, Texts> steps[] = {
        {{"pocetno", "tezine", "uvek"}, "  Pocetne matrice", range(2, 8)},
        {{"pomocno", "pomtez", "uvek"},
         "  Linearizovana matrica i normalizovani vektor tezinskih koeficijenata",
         range(0, 6)},
        {{"pomocno"}, "  Tezinski normalizovana matrica", range(0, 6)},
        {{"pomocno"}, "  Konacni vektor medjurezultata", range(0, 6)},
        {{"krajnje", "pomocno"}, OneBest, range(0, 2)},
    };
    Enter(example, "3|1");
    // Enter leaves the focus in the weights, while the first step is expected to have it in the
    // matrix.
    ClickCell("pocetno", 1, 1);
    for (const auto& [visible, status, enabled] : steps) {
        EXPECT_EQ(Visible({"pocetno", "krajnje", "pomocno", "tezine", "pomtez", "uvek"}), visible);
        EXPECT_EQ(GridOnTop(), visible[0]);
        EXPECT_EQ(Focus(), visible[0]);
        EXPECT_EQ(Text("pomoc"), status);
        EXPECT_EQ(Enabled(all), enabled);
        // At the last step the button is disabled, so this click does nothing.
        Click("napred");
    }
}

TEST_F(WeightingSteps, EqualSumsTieAndRoundingShowsInThem) {
    Enter({"10|2", "5|1", "MAX|MIN"}, "1|1");
    Choose("Kraj1");
    // 1 * 0.5 + 0.5 * 0.5 for the first action and 0.5 * 0.5 + 1 * 0.5 for the second.
    EXPECT_THAT(Values("krajnje"), ElementsAre("0.750000", "0.750000"));
    EXPECT_EQ(Text("pomoc"), SeveralBest);

    Choose("New1");
    Enter({"1|1|1", "1|1|1", "1|1|1", "1|1|1", "1|1|1", "2|2|2", "MAX|MAX|MAX"}, "1|1|1");
    Click("konacno");
    // A third is carried on as 0.333333, and three of those make 0.999999.
    EXPECT_THAT(Rows("krajnje"), ElementsAre("IV Matrica| Opt.", "6. Akcija|0.999999"));
}

TEST_F(WeightingSteps, WeightsThatAddUpToNothingStopTheStep) {
    EnterMatrix(example);
    // The second weight is 1E-40, below the smallest Real48 of 2^-128, about 2.9E-39, and so
    // counts as zero. The 1E-38 further down is above it.
    for (const std::string& weight : {std::string("0"), "0." + std::string(39, '0') + "1"}) {
        TypeRow("tezine", 1, weight);
        Click("napred");
        Click("konacno");
        EXPECT_THAT(Boxes(), ElementsAre(NoWeights, NoWeights));
        ExpectStepOne();
    }
    // Set directly, since the grid does not let an E be typed.
    form->tezine.SetCell(1, 1, "1E-38");
    Click("napred");
    EXPECT_THAT(Values("pomtez"), ElementsAre("1.000000|0.000000"));
}

TEST(Real48, KeepsFortyBitsWithinItsRange) {
    using weighting::ToReal48;
    // Forty bits give steps of 2^-39 just above 1. 2^-41 is a quarter step and vanishes; the 2^-40
    // in the next line is half a step and rounds away from zero.
    EXPECT_EQ(ToReal48(1 + 0x1p-41L), 1);
    EXPECT_EQ(ToReal48(-1 - 0x1p-40L), -1 - 0x1p-39);
    EXPECT_EQ(ToReal48(0x1p-128L), 0x1p-128);
    EXPECT_EQ(ToReal48(0x1p-128L - 0x1p-180L), 0);
    // The largest value. Half a step more, as in the next line, would round up to 2^127, which is
    // out of range and throws.
    EXPECT_EQ(ToReal48(0x1p127L - 0x1p87L), 0x1p127 - 0x1p87);
    EXPECT_THROW(ToReal48(0x1p127L - 0x1p86L), FloatingPointError);
}

TEST_F(WeightingSteps, WeightsThatCancelAreReportedAndUsedAsTheyAre) {
    Enter({"1|1|1", "1|2|1", "MAX|MAX|MAX"}, "1|0|0");
    form->tezine.SetCell(2, 1, "1E-13"); // Too small for the 6-byte total, but not for a double.
    // Near 1 the 6-byte steps are about 1.8E-12, so 1 + 1E-13 stays 1 and this weight counts as
    // -1: the total is 0. The step is still taken, with the weights left undivided.
    form->tezine.SetCell(3, 1, "-1.0000000000001");
    Click("napred");
    EXPECT_THAT(Boxes(), ElementsAre("Error: Deljenje sa nulom ! Promenite vektor tezina !"));
    EXPECT_THAT(Values("pomtez"), ElementsAre("1|1E-13|-1.0000000000001"));
    Click("napred");
    EXPECT_EQ(Values("pomocno")[0], "1.000000|0.000000|-1.000000");
}

TEST_F(WeightingSteps, AFailedComputationIsReportedOnceAndEndsAtStepOne) {
    // Columns 2 and 3 both have an extremum of 0, and the first of them is named. With the second
    // weight, 2E38, the overflow is reported instead, so the weights are dealt with before the
    // matrix.
    const Texts matrix{"1|2|0", "1|0|0", "MAX|MIN|MAX"};
    const std::pair<std::string, std::string> cases[] = {
        {"1", "Error: Minimum ili maksimum je 0 u koloni 2. Molim vas proverite sta ste uneli."},
        {"2" + std::string(38, '0'), "Velmorin: Floating point overflow."},
    };
    for (const auto& [weight, box] : cases) {
        Enter(matrix, weight);
        for (const char* button : {"napred", "konacno"}) {
            Click(button);
            EXPECT_THAT(Boxes(), ElementsAre(box));
            ExpectStepOne();
            EXPECT_EQ(Values("pocetno"), matrix);
        }
    }
}

TEST_F(WeightingSteps, AnOverflowInAMiddleStepEndsAtStepOneToo) {
    // The weights 3 and -2 add up to 1 and stay as they are. The first step forward succeeds; in
    // the second, -1E308 * 3 leaves the range of a double.
    Open("QEN|2|2|3|4|||||a|1|-1E308|MAX|b|1|1|MAX|3|2||||3||-2|");
    Forward(2);
    EXPECT_THAT(Boxes(), ElementsAre("Velmorin: Floating point overflow."));
    ExpectStepOne();
}

TEST_F(WeightingSteps, TheWalkAndTheEndButtonAgreeOnTheCellsOfAnOddDocument) {
    const std::string counts = "QEN|4|4|";
    const std::pair<std::string, Texts> cases[] = {
        // Fewer actions and criteria than the counts say.
        {"3|4|||||a|1|2|MAX|b|1|2|MAX|3|2||||1||1|", {"2. Akcija|1.000000"}},
        // More actions.
        {"2|7||||||||a|1|1|1|1|2|MAX|2|2||||1|", {"5. Akcija|1.000000"}},
        // No weight cell for the second criterion.
        {"3|4|||||a|2|1|MAX|b|1|9|MAX|2|2||||1|", {"1. Akcija|1.000000"}},
        // The two zeros.
        {"2|5||||||a|-1E-9|0|1|MAX|3|2||||1E-9||1|",
         {"1. Akcija|-0.000000", "2. Akcija|0.000000", "3. Akcija|0.000000"}},
        // No value columns; no actions; no marks either.
        {"1|4|||||2|2||||1|", {}},
        {"2|2|||a|MAX|2|2||||1|", {}},
        {"2|1||a|2|2||||1|", {}},
    };
    for (const auto& [grids, best] : cases) {
        SCOPED_TRACE(grids);
        Choose("New1");
        // Fills the grids and computes once, so that a cell left over from a larger matrix or from
        // the weights of 7 would spoil the results below.
        Enter({"1|1|1|1", "1|1|1|1", "1|1|1|1", "1|1|1|1", "MAX|MAX|MAX|MAX"}, "1|7|7|7");
        Click("konacno");
        Open(counts + grids);
        Texts expected = best;
        expected.insert(expected.begin(), "IV Matrica| Opt.");

        Forward(3);
        // Kept from step four, as the last step must leave the sums as they are.
        const Texts sums = Values("pomocno");
        Forward(1);
        EXPECT_EQ(Values("pomocno"), sums);
        EXPECT_EQ(Rows("krajnje"), expected);
        // Without a best action there is no verdict either.
        EXPECT_EQ(Text("pomoc").empty(), best.empty());
        Click("nazad");
        Click("konacno");
        EXPECT_EQ(Rows("krajnje"), expected);
    }
}

TEST_F(WeightingSteps, OnlyTheButtonsLayTheWindowOut) {
    Enter(example, "3|1");
    Resize(700, 500);
    // The bottom edges follow from this: "uvek" ends at full - 40, where the weights begin.
    const int full = 500 - Find("MainMenu1").height() - 70;
    EXPECT_EQ(Find("pocetno").geometry(), QRect(5, 40, 690, full - 120));
    EXPECT_EQ(Find("uvek").geometry(), QRect(5, full - 65, 690, 25));
    EXPECT_EQ(Find("tezine").geometry(), QRect(5, full - 40, 690, 60));
    EXPECT_EQ(Find("pomtez").geometry(), Find("tezine").geometry());
    EXPECT_EQ(Find("krajnje").height(), full);

    Click("napred");
    // The menu item moves on a step but leaves the grid's height alone; the button after it gives
    // the grid the full height.
    Choose("Napred1");
    EXPECT_EQ(Find("pomocno").height(), full - 120);
    Click("napred");
    EXPECT_EQ(Find("pomocno").height(), full);
}

TEST_F(WeightingSteps, TheWeightsAreTypedLikeValuesAndStayWholeAboveAScrollBar) {
    // Set directly, which saves pressing Up for each added column.
    form->brstanja.SetValue(100);
    Press(Qt::Key_Tab);
    Type("-0.2.5x\r");
    // The \r has to end the edit first, or End would move the cursor in the text and not the cell.
    // From column 100, Shift+Left then goes to 99.
    Press(Qt::Key_End);
    Press(Qt::Key_Left, Qt::ShiftModifier);
    Type("7");
    EXPECT_EQ(form->tezine.Cell(1, 1), "0.25");
    EXPECT_EQ(form->tezine.Cell(99, 1), "7");

    const auto& table = Find<QTableView>("tezine");
    EXPECT_TRUE(table.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(table.verticalScrollBar()->isVisible());
    // The cell must be visible in full, not cut off by the horizontal scroll bar.
    EXPECT_TRUE(table.viewport()->rect().contains(table.visualRect(table.currentIndex())));
}

} // namespace
