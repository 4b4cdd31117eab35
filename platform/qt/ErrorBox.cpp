#include "platform/ErrorBox.h"

#include "platform/qt/Handler.h"
#include "platform/qt/Text.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

namespace {

// Not the active window: just after a dialog has closed there is none.
QWidget* ShownMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

void ShowBox(const QString& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, caption, {}, QMessageBox::Ok, ShownMainWindow());
    // A message can quote a line of a file, which must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQt(text));
    box.exec();
}

} // namespace

void ShowErrorBox(const std::string& text) {
    ShowBox("Error", text);
}

void ShowException(const std::exception& error) {
    ShowBox(QApplication::applicationName(), error.what() + std::string("."));
}
