#include "platform/Application.h"

#include "platform/Form.h"
#include "platform/qt/Text.h"

#include <QApplication>
#include <QIcon>

#include <cerrno>
#include <csignal>

namespace {

// Qt never sees the real command line, or it would take a document named "-style" for its own.
std::unique_ptr<QApplication> StartQt() {
    static int count = 1;
    static char* arguments[] = {program_invocation_name, nullptr};
    return std::make_unique<QApplication>(count, arguments);
}

} // namespace

TApplication::TApplication(const std::string& title, const std::string& icon)
    : application_(StartQt()) {
    QApplication::setApplicationName(ToQt(title));
    Q_INIT_RESOURCE(icons);
    QApplication::setWindowIcon(QPixmap(ToQt(":/" + icon + ".png")));
    // The controls have fixed sizes, which roomier desktop styles would overflow.
    QApplication::setStyle("Fusion");
    // A box may come and go before the main window is there.
    QApplication::setQuitOnLastWindowClosed(false);
    // A file-size limit should fail the save, not kill the program with the document in it.
    std::signal(SIGXFSZ, SIG_IGN);
}

TApplication::~TApplication() = default;

int TApplication::Run(TForm& form) {
    form.Show();
    return application_->exec();
}

void TApplication::Terminate() {
    QApplication::exit(0);
}
