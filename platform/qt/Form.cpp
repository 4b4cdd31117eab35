/*
 * Builds a program's main window around a central area, which holds the controls and whose size is
 * the client size. Show() runs OnCreate before the window is visible, so the handler can still set
 * up the controls. Closing the window has to end the event loop itself, since the application does
 * not quit with its last window.
 */
#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/qt/Handler.h"
#include "platform/qt/Look.h"
#include "platform/qt/Text.h"

#include <QMainWindow>
#include <QScreen>

namespace {

constexpr int LongestCaption = 255;

class Window : public QMainWindow {
    void closeEvent(QCloseEvent*) override { TApplication::Terminate(); }
};

class ClientArea : public QWidget {
public:
    ClientArea(QWidget* window, const TForm& form) : QWidget(window), form_(form) {}

private:
    void resizeEvent(QResizeEvent*) override { RunHandler(form_.OnResize); }

    const TForm& form_;
};

} // namespace

TForm::TForm(const std::string& name, int width, int height)
    : TControl(std::make_unique<Window>(), nullptr, name) {
    auto& window = As<Window>();
    window.setFont(look::Font(QFont::Normal));
    window.setPalette(look::Palette(Qt::black));
    window.setCentralWidget(new ClientArea(&window, *this));
    window.setMinimumSize(width, height);
    window.resize(width, height);
}

void TForm::Show() {
    RunHandler(OnCreate);
    QWidget& window = *Widget();
    // rect() starts at 0, 0: in a free area of 1920 by 1040, a window of 800 by 600 goes to 959 -
    // 399 = 560 and 519 - 299 = 220.
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
}

void TForm::SetCaption(const std::string& caption) {
    // Counted in code points, so that the cut cannot split a surrogate pair.
    const std::u32string characters = ToQt(caption).toStdU32String();
    QString title = QString::fromStdU32String(characters.substr(0, LongestCaption));
    // Qt drops "[*]" from a title unless it is doubled.
    Widget()->setWindowTitle(title.replace("[*]", "[*][*]"));
}

int TForm::ClientWidth() const {
    return ChildArea()->width();
}

int TForm::ClientHeight() const {
    return ChildArea()->height();
}

QWidget* TForm::ChildArea() const {
    return As<Window>().centralWidget();
}
