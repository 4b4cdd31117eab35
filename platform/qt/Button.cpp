/*
 * Wraps a QPushButton as a control; a click runs whatever OnClick holds at that moment, so the
 * handler may be set or replaced after construction, and an empty one is skipped.
 */
#include "platform/Button.h"

#include "platform/qt/Handler.h"
#include "platform/qt/Look.h"
#include "platform/qt/Text.h"

#include <QPushButton>

TButton::TButton(const TControl& parent, const std::string& name, const TRect& bounds,
                 const std::string& caption)
    : TControl(std::make_unique<QPushButton>(ToQt(caption)), &parent, name) {
    auto& button = As<QPushButton>();
    button.setFont(look::Font(QFont::Bold));
    button.setAutoDefault(true); // Enter presses it while it has the focus.
    SetBounds(bounds);
    QObject::connect(&button, &QPushButton::clicked, [this] { RunHandler(OnClick); });
}

void TButton::SetCaption(const std::string& caption) {
    As<QPushButton>().setText(ToQt(caption));
}
