#include "platform/FileDialog.h"

#include "platform/qt/Text.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTreeView>

namespace {

constexpr QSize FirstSize{900, 440};

// Takes the name in its field to the letter. Qt would read `Plan "b"` as a list that names the
// file b, and a leading colon as one of the program's own resources.
class NameDialog : public QFileDialog {
public:
    NameDialog(QWidget* parent, const QString& title) : QFileDialog(parent, title) {
        // A desktop's own dialog would not accept a missing file.
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        connect(&Field(), &QLineEdit::textChanged, this, &NameDialog::LetTypedNameDecide);
        MakeRoomForTexts();
    }

    QString TypedPath() const {
        QString name = Field().text();
        if (name == "~" || name.startsWith("~/"))
            return QDir::homePath() + name.mid(1);
        if (name.startsWith('/'))
            return name;
        return QDir::cleanPath(directory().absolutePath() + '/' + name);
    }

private:
    QLineEdit& Field() const { return *findChild<QLineEdit*>("fileNameEdit"); }
    QTreeView& List() const { return *findChild<QTreeView*>("treeView"); }

    // Qt's own widths cut sizes, types, dates and the name of the home folder short.
    void MakeRoomForTexts() {
        List().header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        auto& places = *findChild<QListView*>("sidebar");
        places.setMinimumWidth(places.sizeHintForColumn(0) + 2 * places.frameWidth());
        resize(FirstSize);
    }

    // Qt selects what it reads into a half-typed path and can leave that selected, with the button
    // greyed. Only what the user picks in the list should count as a selection.
    void LetTypedNameDecide(const QString& name) {
        if (!Field().hasFocus())
            return;
        List().clearSelection();
        const auto button =
            acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open;
        findChild<QDialogButtonBox*>()->button(button)->setEnabled(!name.isEmpty());
    }

    void accept() override {
        const bool picked = List().selectionModel()->hasSelection();
        const QString selected = picked ? selectedFiles().value(0) : QString();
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

// Serbian writes ordinals and dates with points, so not every point begins an extension.
bool HasExtension(const QString& path) {
    return path.contains(QRegularExpression(R"(\.\p{L}{1,3}$)"));
}

// A document named "vezba 1.2" is not listed, and can only be reached by its name.
bool IsFileWithPoint(const QFileInfo& file) {
    return file.fileName().contains('.') && file.isFile();
}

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
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString(type_.Filter).replace("|", " (") + ")");
    dialog.selectFile(QFile::decodeName(fileName_.c_str()));
    if (dialog.exec() != QDialog::Accepted)
        return false;

    QString path = dialog.TypedPath();
    const bool complete = HasExtension(path) || (!saving && IsFileWithPoint(QFileInfo(path)));
    if (!complete)
        path += QString(".") + type_.DefaultExt;
    fileName_ = QFile::encodeName(path).toStdString();
    return true;
}
