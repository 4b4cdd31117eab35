/*
 * A raised, bold and centred label, whose text is set through SetCaption both at construction and
 * later.
 */
#include "platform/Panel.h"

#include "platform/qt/Look.h"
#include "platform/qt/Text.h"

#include <QLabel>

TPanel::TPanel(const TControl& parent, const std::string& name, const std::string& caption)
    : TControl(std::make_unique<QLabel>(), &parent, name) {
    auto& panel = As<QLabel>();
    panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel.setAutoFillBackground(true);
    panel.setAlignment(Qt::AlignCenter);
    // Left to itself, QLabel guesses the format and would render a caption with HTML tags as rich
    // text.
    panel.setTextFormat(Qt::PlainText);
    panel.setFont(look::Font(QFont::Bold));
    SetCaption(caption);
}

void TPanel::SetCaption(const std::string& caption) {
    As<QLabel>().setText(ToQt(caption));
}
