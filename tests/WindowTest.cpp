/*
 * Drives the window with clicks, keys and spin boxes, and compares the text, geometry, pixels and
 * focus that result. Both aliases name one fixture, so they only sort the tests into a suite about
 * the window and a suite about the two counts that size the matrix. Controls are reached through
 * form, or as Qt widgets found by name.
 */
#include "tests/CriteriaFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QWheelEvent>

namespace {

using MainWindow = CriteriaFixture;
using Counts = CriteriaFixture;

TEST_F(MainWindow, OpensOnAnEmptyMatrix) {
    EXPECT_EQ(Caption(), "MAXIMAX - Untitled");
    EXPECT_EQ(Window().size(), QSize(600, 440));
    EXPECT_THAT(Rows("pocetno"),
                ElementsAre("POCETNO|  1. Kriter.|  2. Kriter.|  3. Kriter.|  4. Kriter.",
                            "1. Akcija|0|0|0|0", "2. Akcija|0|0|0|0", "3. Akcija|0|0|0|0",
                            "4. Akcija|0|0|0|0", "Ekstrem.|MAX|MAX|MAX|MAX"));
    EXPECT_THAT(Enabled({"Save1", "SaveAs1"}), ElementsAre("Save1"));
}

TEST_F(MainWindow, StretchesEveryGridAndKeepsItsLeastSize) {
    Resize(800, 300);
    // The asked height of 300 is below the least, so 440 stays while the width follows.
    EXPECT_EQ(Window().size(), QSize(800, 440));
    const int clientHeight = 440 - Find("MainMenu1").height();
    // The margins are 5 at each side, 40 above and 30 below, so the width is 800 - 10 = 790. The
    // panel takes the lowest 25, which leaves a gap of 5.
    for (const char* grid : {"pocetno", "pomocno", "krajnje", "medju", "mali"})
        EXPECT_EQ(Find(grid).geometry(), QRect(5, 40, 790, clientHeight - 70)) << grid;
    EXPECT_EQ(Find("pomoc").geometry(), QRect(0, clientHeight - 25, 800, 25));
}

TEST_F(MainWindow, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
    form->About1.OnClick = [] { throw std::runtime_error("Out of order"); };
    Choose("About1");
    EXPECT_THAT(Boxes(), ElementsAre("MAXIMAX: Out of order."));
    Type("7");
    EXPECT_EQ(Values("pocetno")[0], "7|0|0|0");
}

TEST_F(MainWindow, ClosingItEndsTheProgramWithoutAQuestion) {
    Type("7");
    // Fires only once exec() runs the event loop, so the close happens inside it.
    QTimer::singleShot(0, &Window(), &QWidget::close);
    // Makes a loop that the close did not end fail with code 1 instead of hanging.
    QTimer::singleShot(5000, &Window(), [] { QApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(MainWindow, StaysLightUnderADarkTheme) {
    QApplication::setPalette(QPalette(Qt::black, Qt::black));
    Settle();
    const QImage picture = Window().grab().toImage();
    const auto lightness = [&](const char* control, QPoint point) {
        return picture.pixelColor(Find(control).mapTo(&Window(), point)).lightness();
    };
    EXPECT_GT(lightness("pocetno", {180, 60}), 200);
    EXPECT_GT(lightness("brakcija", {25, 12}), 200);
    EXPECT_GT(lightness("pomoc", {20, 12}), 200);
    // Light text on the light panel would pass the pixel checks, so the text colour is checked as
    // well.
    EXPECT_LT(Find("pomoc").palette().windowText().color().lightness(), 50);
}

TEST_F(MainWindow, AStepPaintsItsGridOnce) {
    struct : ::QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    EnterMatrix(example);
    // A table paints in its viewport. The filter goes in after the typing, so that only the step
    // is counted.
    Find<QTableView>("mali").viewport()->installEventFilter(&counter);
    Click("napred");
    EXPECT_EQ(counter.paints, 1);
}

TEST_F(Counts, AStepKeepsTheMarksAndForgetsWhatLeftTheGrid) {
    EnterMatrix({"1|2|3", "4|5|6", "7|8|9", "MAX|MIN|MIN"});
    SpinTo("brakcija", 2);
    SpinTo("brstanja", 2);
    EXPECT_THAT(Values("pocetno"), ElementsAre("1|2", "4|5", "MAX|MIN"));
    // Growing back from 2 to 3 brings zeros and a MAX, not the 3, the 6 and the MIN that were cut
    // off.
    SpinTo("brstanja", 3);
    SpinTo("brakcija", 3);
    EXPECT_THAT(Rows("pocetno"),
                ElementsAre("POCETNO|  1. Kriter.|  2. Kriter.|  3. Kriter.", "1. Akcija|1|2|0",
                            "2. Akcija|4|5|0", "3. Akcija|0|0|0", "Ekstrem.|MAX|MIN|MAX"));
    EXPECT_EQ(Focus(), "brakcija");
}

TEST_F(Counts, AJumpDoesTheSame) {
    EnterMatrix({"1|2|3|4", "5|6|7|8", "9|9|9|9", "9|9|9|9", "9|9|9|9", "MAX|MIN|MIN|MIN"});
    // Set in code, the count goes from 5 to 2 at once, and the focus stays on the matrix.
    form->brakcija.SetValue(2);
    form->brstanja.SetValue(2);
    EXPECT_THAT(Values("pocetno"), ElementsAre("1|2", "5|6", "MAX|MIN"));
    form->brakcija.SetValue(5);
    form->brstanja.SetValue(4);
    EXPECT_THAT(Values("pocetno"), ElementsAre("1|2|0|0", "5|6|0|0", "0|0|0|0", "0|0|0|0",
                                               "0|0|0|0", "MAX|MIN|MAX|MAX"));
    EXPECT_EQ(Focus(), "pocetno");
}

TEST_F(Counts, MoveByOneOrNotAtAll) {
    auto& box = Find<QSpinBox>("brakcija");
    const QPoint upButton(box.width() - 6, 5);
    // Qt steps by ten while Ctrl is held; here each of the three steps adds one, from 4 to 7.
    ClickAt(box, upButton);
    ClickAt(box, upButton, Qt::ControlModifier);
    Press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "7");

    // None of these may change the count: a page step, deleting, typing or a wheel notch.
    Press(Qt::Key_PageUp);
    Press(Qt::Key_Delete);
    Type("9\b");
    QWheelEvent wheel({}, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    EXPECT_EQ(box.text(), "7");

    SpinTo("brakcija", 0);
    EXPECT_EQ(box.text(), "2");
}

TEST_F(Counts, TheLargestMatrixScrollsUnderItsLabels) {
    form->brakcija.SetValue(150);
    form->brstanja.SetValue(150);
    // Ends on the marks in row 101, as both counts are held to 100, so one step up reaches the
    // last value.
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_Up);
    Type("7");
    EXPECT_EQ(form->pocetno.Cell(100, 100), "7");

    const auto& table = Find<QTableView>("pocetno");
    const QRect cell = table.visualRect(table.currentIndex());
    EXPECT_EQ(cell.size(), QSize(63, 23)); // The rest is the grid's lines.
    // The cell's editor has the focus and must cover its cell exactly.
    EXPECT_EQ(QApplication::focusWidget()->geometry(), cell);
    EXPECT_TRUE(table.viewport()->rect().contains(cell));
    EXPECT_EQ(table.verticalHeader()->width(), 64);
    EXPECT_EQ(table.horizontalHeader()->height(), 24);
}

} // namespace
