#include "platform/FileDialog.h"

#include "platform/qt/Text.h"

#include <QFileDialog>
#include <QSettings>

TFileDialog::TFileDialog(const TForm& form, std::string name, Purpose purpose,
                         const TFileType& type)
    : form_(form), name_(std::move(name)), purpose_(purpose), type_(type) {}

bool TFileDialog::Execute() {
    // Qt's dialog would keep its history in the user's settings, and these programs keep nothing.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");

    const bool saving = purpose_ == Purpose::Save;
    QFileDialog dialog(form_.Widget(), saving ? "Save" : "Open");
    dialog.setObjectName(ToQt(name_));
    // A desktop's own dialog would not accept a missing file.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString(type_.Filter).replace("|", " (") + ")");
    dialog.setDefaultSuffix(type_.DefaultExt);
    dialog.selectFile(QFile::decodeName(fileName_.c_str()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    fileName_ = QFile::encodeName(dialog.selectedFiles().value(0)).toStdString();
    return true;
}
