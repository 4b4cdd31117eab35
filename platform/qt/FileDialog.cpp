#include "platform/FileDialog.h"

#include "platform/qt/Text.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>

namespace {

// Takes the name in its field to the letter. Qt would read `Plan "b"` as a list that names the
// file b, and a leading colon as one of the program's own resources.
class NameDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    QString TypedPath() const {
        QString name = Field().text();
        if (name.startsWith("~/"))
            return QDir::homePath() + name.mid(1);
        if (name.startsWith('/'))
            return name;
        return QDir::cleanPath(directory().absolutePath() + '/' + name);
    }

private:
    QLineEdit& Field() const { return *findChild<QLineEdit*>("fileNameEdit"); }

    void accept() override {
        const QString selected = selectedFiles().value(0);
        const bool typed = !Field().text().isEmpty();
        if (typed && QFileInfo(TypedPath()).isDir()) {
            setDirectory(TypedPath());
            Field().clear();
        } else if (QFileInfo(selected).isDir()) {
            setDirectory(selected);
        } else if (typed) {
            QDialog::accept();
        }
    }
};

} // namespace

TFileDialog::TFileDialog(const TForm& form, std::string name, Purpose purpose,
                         const TFileType& type)
    : form_(form), name_(std::move(name)), purpose_(purpose), type_(type) {}

bool TFileDialog::Execute() {
    // Qt's dialog would keep its history in the user's settings, and these programs keep nothing.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");

    const bool saving = purpose_ == Purpose::Save;
    NameDialog dialog(form_.Widget(), saving ? "Save" : "Open");
    dialog.setObjectName(ToQt(name_));
    // A desktop's own dialog would not accept a missing file.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString(type_.Filter).replace("|", " (") + ")");
    dialog.selectFile(QFile::decodeName(fileName_.c_str()));
    if (dialog.exec() != QDialog::Accepted)
        return false;

    QString path = dialog.TypedPath();
    if (!QFileInfo(path).fileName().contains('.'))
        path += QString(".") + type_.DefaultExt;
    fileName_ = QFile::encodeName(path).toStdString();
    return true;
}
