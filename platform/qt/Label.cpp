/*
 * Shows a caption in bold at its natural size; the font must be set before adjustSize() measures
 * the text.
 */
#include "platform/Label.h"

#include "platform/qt/Look.h"
#include "platform/qt/Text.h"

#include <QLabel>

TLabel::TLabel(const TControl& parent, const std::string& name, int left, int top,
               const std::string& caption)
    : TControl(std::make_unique<QLabel>(ToQt(caption)), &parent, name) {
    Widget()->setFont(look::Font(QFont::Bold));
    Widget()->move(left, top);
    Widget()->adjustSize();
}
