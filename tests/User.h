// Someone in front of one of the programs. Keys and clicks enter at the window, as real ones do,
// and what is read comes from the widgets, which are found by their names.
#pragma once

#include "platform/Application.h"
#include "platform/Form.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QDialog;
class QFileDialog;
class QTableView;

using Texts = std::vector<std::string>;

// One thing done in a file dialog. What is typed replaces the text in its field.
struct Gesture {
    enum Kind { Type, Enter, Button, Click, DoubleClick } kind;
    std::string text{}; // What is typed, or the listed name that is clicked.
};
using Gestures = std::vector<Gesture>;

class User : private QObject {
public:
    // Ends the program that was running, if any.
    template <typename Form, typename... Arguments>
    Form& Start(const std::string& title, const Arguments&... arguments) {
        Launch(title);
        auto form = std::make_unique<Form>(arguments...);
        Form& result = *form;
        Show(std::move(form));
        return result;
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void Type(const std::string& characters);
    void Click(const char* control);
    void ClickAt(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers = {});
    void ClickCell(const char* grid, int col, int row);
    void DoubleClickCell(const char* grid, int col, int row);
    void Choose(const char* menuItem);
    // Types the name into the file dialog that the item opens; an empty name cancels it.
    void Choose(const char* menuItem, const std::string& fileName);
    // A dialog that is still open after the gestures is cancelled.
    void ChooseFile(const char* menuItem, const Gestures& gestures);
    void SpinTo(const char* spinEdit, int count);
    void Resize(int width, int height);

    // Sets the counts and types the rows, as in {"10|4", "5|2.5", "MAX|MIN"}.
    void EnterMatrix(const Texts& rows);
    void TypeRow(const char* grid, int row, const std::string& cells);

    // Lets the program finish whatever it has put off, painting included.
    void Settle();

    template <typename Class = QWidget>
    Class& Find(const char* name) const {
        return *Window().findChild<Class*>(name);
    }
    QWidget& Window() const { return *form_->Widget(); }

    // A grid's rows with "|" between the cells; Values leaves the labels out.
    Texts Rows(const char* grid) const { return Read(grid, 0); }
    Texts Values(const char* grid) const { return Read(grid, 1); }
    QPoint CurrentCell(const char* grid) const;
    std::string GridOnTop() const;
    std::string Focus() const;
    std::string Text(const char* control) const;
    std::string Caption() const;
    Texts Enabled(const Texts& controls) const;
    Texts Visible(const Texts& controls) const;

    // The boxes shown since the last call, each as "caption: text". The user closes them at once.
    Texts Boxes() { return std::exchange(boxes_, {}); }
    // The same for file dialogs, each as "title: filter: the name offered".
    Texts FileDialogs() { return std::exchange(fileDialogs_, {}); }

private:
    void Launch(const std::string& title);
    void Show(std::unique_ptr<TForm> form);
    bool eventFilter(QObject* object, QEvent* event) override;
    void Answer(QDialog& dialog);
    void NameFile(QFileDialog& dialog);
    void ClickMenuEntry(QAction& action);
    QPoint ScrollToCell(QTableView& table, int col, int row);
    Texts Read(const char* grid, int first) const;

    std::unique_ptr<TApplication> application_;
    std::unique_ptr<TForm> form_;
    Texts boxes_;
    Texts fileDialogs_;
    Gestures gestures_;
};
