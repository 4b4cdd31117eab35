/*
 * Plays the person at the window: turns calls such as "click this cell" into key and mouse events
 * sent to the native window, and reads back what the widgets show. Launch must come before Show,
 * and both before anything else, since nearly every call goes through the form's window. Each
 * input ends in Settle, so that the next call meets a program at rest. Dialogs are modal and block
 * the call that opened them; they are therefore answered from inside, by an event filter that sees
 * them appear, notes their text and closes them.
 */
#include "tests/User.h"

#include "tests/NoScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList Cells(const std::string& row) {
    // Empty parts are kept, so "|||" is four empty cells.
    return QString::fromStdString(row).split('|');
}

QString ShownText(const QTableView& table, int col, int row) {
    // Cells count from 1 here, with row 0 and column 0 for the labels, while the model counts from
    // 0 and keeps its labels apart. Column 2 in row 1 is therefore index(0, 1).
    const QAbstractItemModel& model = *table.model();
    if (col == 0 && row == 0)
        return table.findChild<QLabel*>("corner")->text();
    if (row == 0)
        return model.headerData(col - 1, Qt::Horizontal).toString();
    if (col == 0)
        return model.headerData(row - 1, Qt::Vertical).toString();
    return model.index(row - 1, col - 1).data().toString();
}

// The name of the control that the widget is, or is a piece of.
std::string ControlName(const QWidget* widget) {
    // Names that begin with "qt_" are Qt's own, such as that of a table's viewport, so the climb
    // goes on to the table itself. Without a widget the name is empty.
    for (; widget; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            return widget->objectName().toStdString();
    return "";
}

Texts Having(const QWidget& window, const char* property, Texts names) {
    // Looks for a QObject and not a QWidget, so that menu actions can be asked too. Each name must
    // exist in the window. The names that stay keep their order.
    std::erase_if(names, [&](const std::string& name) {
        return !window.findChild<QObject*>(name.c_str())->property(property).toBool();
    });
    return names;
}

QPoint CentreOf(const QWidget& widget) {
    return widget.mapTo(widget.window(), widget.rect().center());
}

// Waits for the name, since a file dialog reads its folder in the background.
QPoint PlaceOfListed(QFileDialog& dialog, const QString& name) {
    const auto& list = *dialog.findChild<QTreeView*>("treeView");
    // Worked out anew at each poll, since the row may turn up late or move as others are added.
    // Until the name is listed, match gives nothing, value(0) is an invalid index and its
    // rectangle is invalid too.
    const auto place = [&] {
        const QModelIndex first = list.model()->index(0, 0, list.rootIndex());
        return list.visualRect(list.model()->match(first, Qt::DisplayRole, name, 1, {}).value(0));
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return place().isValid(); })) << name.toStdString();
    return list.viewport()->mapTo(&dialog, place().center());
}

// The list of names that drops from a file dialog's field would take the next click.
void CloseSuggestions() {
    if (QWidget* suggestions = QApplication::activePopupWidget())
        QTest::keyClick(suggestions, Qt::Key_Escape);
}

void ClickIn(QFileDialog& dialog, QPoint point) {
    CloseSuggestions();
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, point);
}

void Perform(const Gesture& gesture, QFileDialog& dialog) {
    const QString text = QString::fromStdString(gesture.text);
    QWindow* window = dialog.windowHandle();
    switch (gesture.kind) {
    case Gesture::Type:
        // The click gives the field the focus; selecting everything then lets the first character
        // replace the old text.
        ClickIn(dialog, CentreOf(*dialog.findChild<QLineEdit*>("fileNameEdit")));
        QTest::keySequence(window, QKeySequence::SelectAll);
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, character, {});
        break;
    case Gesture::Enter:
        QTest::keyClick(window, Qt::Key_Return);
        break;
    case Gesture::Button:
        ClickIn(dialog, CentreOf(*dialog.findChild<QDialogButtonBox*>()->buttons().first()));
        break;
    case Gesture::Click:
        ClickIn(dialog, PlaceOfListed(dialog, text));
        break;
    case Gesture::DoubleClick:
        CloseSuggestions();
        QTest::mouseDClick(window, Qt::LeftButton, {}, PlaceOfListed(dialog, text));
        break;
    }
}

} // namespace

void User::Launch(const std::string& title) {
    // The order matters. Widgets must go before their application, and the old application before
    // the new one, as Qt allows one at a time. The platform is read when the application is built,
    // so UseNoScreen has to come first. The filter is set on each new application, since it does
    // not carry over.
    form_.reset();
    application_.reset();
    UseNoScreen();
    application_ = std::make_unique<TApplication>(title, "maximax");
    qApp->installEventFilter(this);
}

void User::Show(std::unique_ptr<TForm> form) {
    // Window() reads form_, so it must be set before Settle.
    form_ = std::move(form);
    form_->Show();
    Settle();
}

bool User::eventFilter(QObject* object, QEvent* event) {
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(object) : nullptr;
    // The answer is queued, because at this moment the dialog is still being shown. It runs once
    // the dialog's own event loop turns, and is dropped if the dialog is gone by then.
    if (dialog)
        QMetaObject::invokeMethod(
            dialog, [this, dialog] { Answer(*dialog); }, Qt::QueuedConnection);
    return false;
}

void User::Answer(QDialog& dialog) {
    if (const auto* box = qobject_cast<QMessageBox*>(&dialog))
        boxes_.push_back((box->windowTitle() + ": " + box->text()).toStdString());
    if (auto* fileDialog = qobject_cast<QFileDialog*>(&dialog))
        NameFile(*fileDialog);
    // Gestures may have closed the dialog already. If not, Escape ends it, also after a failed
    // ASSERT in NameFile, which leaves just that function. Otherwise the call that opened the
    // dialog would never return.
    if (dialog.isVisible())
        QTest::keyClick(&dialog, Qt::Key_Escape);
}

void User::NameFile(QFileDialog& dialog) {
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    // Noted before the gestures, which change the field.
    const QStringList shown{dialog.windowTitle(), dialog.selectedNameFilter(), field->text()};
    fileDialogs_.push_back(shown.join(": ").toStdString());
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    // Takes the gestures away, so that a further file dialog finds none and is cancelled.
    for (const Gesture& gesture : std::exchange(gestures_, {})) {
        ASSERT_TRUE(dialog.isVisible()) << "The dialog closed too early.";
        Perform(gesture, dialog);
        // Lets a gesture close the dialog, so that the check above sees it before the next one.
        QApplication::processEvents();
    }
}

void User::Settle() {
    QApplication::processEvents();
    // Without a window manager nobody else hands the focus back after a dialog.
    if (!QApplication::activePopupWidget())
        Window().activateWindow();
    // Delivers the focus events that the activation has brought about.
    QApplication::processEvents();
}

void User::Press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Sent to the window, so Qt itself picks the widget that has the focus.
    QTest::sendKeyEvent(QTest::Click, Window().windowHandle(), key, text, modifiers);
    Settle();
}

void User::Type(const std::string& characters) {
    // Goes byte by byte and is meant for ASCII; a letter such as "č", two bytes in UTF-8, has to
    // go through Press.
    for (const char character : characters)
        Press(QTest::asciiToKey(character), {}, QChar(character));
}

void User::ClickAt(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers) {
    // Not always the form's window: an open menu is a window of its own.
    QWidget* window = widget.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers,
                      widget.mapTo(window, point));
    Settle();
}

void User::Click(const char* control) {
    ClickAt(Find(control), Find(control).rect().center());
}

QPoint User::ScrollToCell(QTableView& table, int col, int row) {
    const QModelIndex index = table.model()->index(row - 1, col - 1);
    // Scrolling comes first, and Settle lets the table lay itself out, since the rectangle is
    // where the cell stands now. Labels cannot be reached, as row and column start at 1.
    table.scrollTo(index);
    Settle();
    return table.viewport()->mapTo(&Window(), table.visualRect(index).center());
}

void User::ClickCell(const char* grid, int col, int row) {
    // The point is already in window coordinates, so the window itself is passed as the widget.
    ClickAt(Window(), ScrollToCell(Find<QTableView>(grid), col, row));
}

void User::DoubleClickCell(const char* grid, int col, int row) {
    const QPoint point = ScrollToCell(Find<QTableView>(grid), col, row);
    QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, {}, point);
    Settle();
}

void User::Choose(const char* menuItem) {
    ClickMenuEntry(Find<QAction>(menuItem));
    // A disabled item leaves its menu open.
    while (QWidget* menu = QApplication::activePopupWidget())
        QTest::keyClick(menu, Qt::Key_Escape);
    Settle();
}

void User::Choose(const char* menuItem, const std::string& fileName) {
    if (fileName.empty())
        Choose(menuItem);
    else
        ChooseFile(menuItem, {{Gesture::Type, fileName}, {Gesture::Enter}});
}

void User::ChooseFile(const char* menuItem, const Gestures& gestures) {
    // Must be set before the click, since the dialog opens and is answered before Choose returns.
    gestures_ = gestures;
    Choose(menuItem);
}

// Opens the menus that lead to the entry on the way.
void User::ClickMenuEntry(QAction& action) {
    QObject* holder = action.associatedObjects().first();
    if (auto* bar = qobject_cast<QMenuBar*>(holder)) {
        ClickAt(*bar, bar->actionGeometry(&action).center());
    } else if (auto* menu = qobject_cast<QMenu*>(holder)) {
        // Climbs until a menu bar holds the entry, then clicks its way back down. For an entry in
        // a menu on the bar, that is the menu's title first and then the entry, once the menu is
        // visible.
        ClickMenuEntry(*menu->menuAction());
        if (QTest::qWaitFor([menu] { return menu->isVisible(); }))
            ClickAt(*menu, menu->actionGeometry(&action).center());
    }
}

void User::SpinTo(const char* spinEdit, int count) {
    auto& box = Find<QSpinBox>(spinEdit);
    // For the focus, which the arrow keys need.
    ClickAt(box, {10, 12});
    // Fixed before the loop, as the value moves with each key. From 4 to 2 it is -2, which gives
    // two presses of Down.
    const int distance = count - box.value();
    for (int step = 0; step < std::abs(distance); ++step)
        Press(distance > 0 ? Qt::Key_Up : Qt::Key_Down);
}

void User::Resize(int width, int height) {
    Window().resize(width, height);
    Settle();
}

void User::EnterMatrix(const Texts& rows) {
    // The counts come first because they size the grid. The last row holds the marks and is no
    // action: {"10|2", "5|4", "MAX|MIN"} sets two actions and two criteria. There must be at least
    // one row.
    SpinTo("brakcija", static_cast<int>(rows.size()) - 1);
    SpinTo("brstanja", static_cast<int>(Cells(rows[0]).size()));
    for (int row = 1; row <= std::ssize(rows); ++row)
        TypeRow("pocetno", row, rows[row - 1]);
}

// In the extremum row any one character switches the mark, so three of them do as well.
void User::TypeRow(const char* grid, int row, const std::string& cells) {
    int col = 1;
    for (const QString& text : Cells(cells)) {
        ClickCell(grid, col, row);
        // A cell that already shows the text is left as it is. In the extremum row this is needed:
        // typing MAX over MAX would switch three times and end at MIN.
        if (text != ShownText(Find<QTableView>(grid), col++, row))
            Type(text.toStdString());
    }
}

Texts User::Read(const char* grid, int first) const {
    const auto& table = Find<QTableView>(grid);
    Texts rows;
    // Starting at 0 takes in the labels, starting at 1 leaves them out. The counts leave them out
    // too, hence "<=".
    for (int row = first; row <= table.model()->rowCount(); ++row) {
        QStringList cells;
        for (int col = first; col <= table.model()->columnCount(); ++col)
            cells << ShownText(table, col, row);
        rows.push_back(cells.join('|').toStdString());
    }
    return rows;
}

QPoint User::CurrentCell(const char* grid) const {
    const QModelIndex index = Find<QTableView>(grid).currentIndex();
    // Without a current cell the index is -1 in both, which gives (0, 0).
    return {index.column() + 1, index.row() + 1};
}

std::string User::GridOnTop() const {
    // The point has to lie within the grids. A hit on a viewport is traced to its grid by
    // ControlName.
    return ControlName(Window().childAt(300, 200));
}

std::string User::Focus() const {
    return ControlName(QApplication::focusWidget());
}

std::string User::Text(const char* control) const {
    // Asked as a property, so labels, buttons and fields can be read alike.
    return Find(control).property("text").toString().toStdString();
}

std::string User::Caption() const {
    return Window().windowHandle()->title().toStdString();
}

Texts User::Enabled(const Texts& controls) const {
    return Having(Window(), "enabled", controls);
}

Texts User::Visible(const Texts& controls) const {
    return Having(Window(), "visible", controls);
}
