/*
 * Wraps a QSpinBox whose value changes by single steps only and cannot be typed. The SpinBox class
 * narrows what keys, wheel and buttons may do, while TSpinEdit sets the range and value and passes
 * changes on to OnChange.
 */
#include "platform/SpinEdit.h"

#include "platform/qt/Handler.h"
#include "platform/qt/Keyboard.h"
#include "platform/qt/Look.h"
#include "platform/qt/Text.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace {

class SpinBox : public QSpinBox {
public:
    SpinBox() {
        lineEdit()->setReadOnly(true);
        setContextMenuPolicy(Qt::NoContextMenu);
        setFocusPolicy(Qt::StrongFocus);
        setLocale(QLocale::c());
        setFont(look::Font(QFont::Normal));
        setPalette(look::Palette(look::Red));
    }

private:
    // With Ctrl held, Qt's buttons ask for ten steps.
    void stepBy(int steps) override {
        QSpinBox::stepBy(std::clamp(steps, -1, 1));
        // Qt selects the number after a step, which would look like text ready to be typed over.
        lineEdit()->deselect();
    }

    // The arrow keys go through stepBy, a typed character only beeps, and other keys are left to
    // the parent.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Up)
            stepUp();
        else if (event->key() == Qt::Key_Down)
            stepDown();
        else if (TypedCharacter(*event))
            QApplication::beep();
        else
            event->ignore();
    }

    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
    void inputMethodEvent(QInputMethodEvent* event) override { event->ignore(); }
};

} // namespace

TSpinEdit::TSpinEdit(const TControl& parent, const std::string& name, const TRect& bounds,
                     const TSpinRange& range, int value, const std::string& accessibleName)
    : TControl(std::make_unique<SpinBox>(), &parent, name) {
    auto& box = As<QSpinBox>();
    // The range comes first, since a new QSpinBox ends at 99 and would cut a value of 100.
    box.setRange(range.MinValue, range.MaxValue);
    box.setValue(value);
    box.setAccessibleName(ToQt(accessibleName));
    SetBounds(bounds);
    // Connected last, so construction runs no handler. A later SetValue does run it, but only if
    // the value really changes.
    QObject::connect(&box, &QSpinBox::valueChanged, [this] { RunHandler(OnChange); });
}

int TSpinEdit::Value() const {
    return As<QSpinBox>().value();
}

void TSpinEdit::SetValue(int value) {
    As<QSpinBox>().setValue(value);
}
