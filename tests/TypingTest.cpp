/*
 * Checks which keys change the input grid, which are refused and which move the current cell or
 * the focus. Keys go through the window to whatever has the focus, and the results are read back
 * from the grid's own cells or from its line edit. A test's keys build on one another: whether an
 * editor is open decides if a character replaces the cell's text or adds to it, and if an arrow
 * moves the cursor or the cell.
 */
#include "tests/CriteriaFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>

namespace {

class Typing : public CriteriaFixture {
protected:
    std::string Cell(int col, int row) const { return form->pocetno.Cell(col, row); }
    // Finds the editor while it is hidden too, which the isVisible checks need. There must be one,
    // as the pointer is dereferenced.
    QLineEdit& Editor() const { return *Find("pocetno").findChild<QLineEdit*>(); }
};

TEST_F(Typing, OnlyNumbersGetIntoACellAndTheFirstCharacterReplacesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"},    {"1.5.", "1.5"},     {"-1,5e 2", "152"}, {"x", "0"},
        {"123\b", "12"}, {"\b", ""},          {"1.\b.5", "1.5"},  {"7\r8", "8"},
        {".5", ".5"},    {"2.5\r\r.", "2.5"}, // The point is refused although it would replace the
                                              // other one.
    };
    for (const auto& [keys, text] : cases) {
        // Gives each case a finished 0 to start from, so that a refused first key shows as "0", as
        // with "x".
        Type("0\r");
        Type(keys);
        // Read before the edit is ended: what is typed is in the cell at once, without Enter.
        EXPECT_EQ(Cell(1, 1), text) << keys;
        // In an editor left open the next case's 0 would be added to the old text instead of
        // replacing it.
        Press(Qt::Key_Escape);
    }
}

TEST_F(Typing, TheKeypadWorksWhateverItsDecimalKeySends) {
    Press(Qt::Key_3, Qt::KeypadModifier, "3");
    // The keypad's comma enters a point, whereas the comma typed in the test above is refused.
    Press(Qt::Key_Comma, Qt::KeypadModifier, ",");
    Press(Qt::Key_5, Qt::KeypadModifier, "5");
    Press(Qt::Key_Enter, Qt::KeypadModifier, "\r");
    Press(Qt::Key_Right, Qt::KeypadModifier);
    EXPECT_EQ(Cell(1, 1), "3.5");
    EXPECT_EQ(CurrentCell("pocetno"), QPoint(2, 1));
}

TEST_F(Typing, EachCharacterSwitchesAMarkExactlyOnce) {
    ClickCell("pocetno", 2, 5);
    // Five keys a pass is an odd number, so the mark goes from MAX to MIN in the first pass and
    // back to MAX in the second. The last key then makes it MIN.
    std::string expected = "MAX";
    for (const bool inEditor : {false, true}) {
        if (inEditor)
            DoubleClickCell("pocetno", 2, 5);
        for (const char* key : {"a", "1", " ", "\r", "\b"}) {
            Type(key);
            expected = expected == "MAX" ? "MIN" : "MAX";
            EXPECT_EQ(Cell(2, 5), expected);
        }
        // Keys without a printable character must leave the mark alone, even when they carry a
        // control code as Ctrl+S does. Enter and Backspace above do switch it.
        Press(Qt::Key_Shift);
        Press(Qt::Key_S, Qt::ControlModifier, "\x13");
        EXPECT_EQ(Cell(2, 5), expected);
        EXPECT_EQ(Editor().isVisible(), inEditor);
    }
    Press(Qt::Key_unknown, {}, "č");
    EXPECT_EQ(Editor().text(), "MIN");
}

TEST_F(Typing, AMarkDamagedInTheEditorStaysUntilTheGridIsRebuilt) {
    ClickCell("pocetno", 1, 5);
    Press(Qt::Key_F2);
    Press(Qt::Key_Delete);
    Type("x");
    EXPECT_EQ(Cell(1, 5), "");
    // A changed count rebuilds the grid, which puts a valid mark back in place of the empty one.
    SpinTo("brstanja", 5);
    EXPECT_EQ(Cell(1, 5), "MAX");
}

TEST_F(Typing, NoOtherWayLetsTextIn) {
    QApplication::clipboard()->setText("abc");
    QInputMethodEvent composed;
    composed.setCommitString("abc");
    // The same event is sent before and after the 1 is typed, each time to the widget that has the
    // focus then.
    QApplication::sendEvent(QApplication::focusWidget(), &composed);

    Type("1");
    QApplication::sendEvent(QApplication::focusWidget(), &composed);
    Press(Qt::Key_V, Qt::ControlModifier, "\x16");
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    Press(Qt::Key_Q, Qt::AltModifier, "q");
    EXPECT_EQ(Cell(1, 1), "1");
    EXPECT_EQ(Editor().text(), "1");
    EXPECT_FALSE(Editor().acceptDrops());
    EXPECT_EQ(Editor().contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(Typing, TheEditorKeepsLeftAndRightAndHandsOnUpAndDown) {
    Type("13");
    Press(Qt::Key_Left);
    Type("2");
    Press(Qt::Key_End);
    // At the end of the text the cursor cannot go further right, and the key must not move to the
    // next cell either: the 4 has to land in column 1.
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Down);
    Type("4");
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Type("5");
    EXPECT_THAT(Values("pocetno"),
                ElementsAre("123|0|0|0", "4|0|0|0", "5|0|0|0", "0|0|0|0", "MAX|MAX|MAX|MAX"));
}

TEST_F(Typing, ShiftWithAnArrowMovesWithinTheValuesAndMarks) {
    const std::pair<Qt::Key, QPoint> walks[] = {{Qt::Key_Right, {4, 1}},
                                                {Qt::Key_Down, {4, 5}},
                                                {Qt::Key_Left, {1, 5}},
                                                {Qt::Key_Up, {1, 1}}};
    for (const auto& [arrow, end] : walks) {
        // Six presses are more than any side needs, at most four steps, so the walk also bumps
        // into the border. Each walk starts where the last one ended.
        for (int press = 0; press < 6; ++press)
            Press(arrow, Qt::ShiftModifier);
        EXPECT_EQ(CurrentCell("pocetno"), end);
        // In a plain table view Shift with an arrow would extend the selection.
        EXPECT_EQ(Find<QTableView>("pocetno").selectionModel()->selectedIndexes().size(), 1);
    }
}

TEST_F(Typing, TabMovesTheFocusEvenInMidEdit) {
    Type("7");
    for (const char* control : {"brakcija", "brstanja", "Upomoc", "pocetno"}) {
        Press(Qt::Key_Tab, {}, "\t");
        EXPECT_EQ(Focus(), control);
    }
    // After a full round of the focus the 8 replaces the 7 rather than making it 78, so the Tab
    // has ended the edit.
    Type("8");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), "Upomoc");
    EXPECT_EQ(CurrentCell("pocetno"), QPoint(1, 1));
    EXPECT_EQ(Cell(1, 1), "8");
}

TEST_F(Typing, ComputedGridsTakeNothing) {
    EnterMatrix(example);
    Click("napred");
    // Taken with the labels, so that a change in those would show as well.
    const Texts before = Rows("mali");
    DoubleClickCell("mali", 1, 2);
    Type("0\r\b");
    EXPECT_EQ(Rows("mali"), before);
}

} // namespace
