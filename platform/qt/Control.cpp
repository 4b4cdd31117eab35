/*
 * Holds the Qt widget behind a control and passes on its place, visibility and focus; the widget
 * also hangs on the parent's ChildArea(), so a child must be destroyed before its parent, or both
 * would delete it.
 */
#include "platform/Control.h"

#include "platform/qt/Text.h"

#include <QWidget>

#include <algorithm>

TControl::TControl(std::unique_ptr<QWidget> widget, const TControl* parent, const std::string& name)
    : widget_(std::move(widget)) {
    widget_->setObjectName(ToQt(name));
    if (parent)
        widget_->setParent(parent->ChildArea());
}

TControl::~TControl() = default;

void TControl::SetBounds(const TRect& bounds) {
    // A negative width or height counts as 0.
    widget_->setGeometry(bounds.left, bounds.top, std::max(bounds.width, 0),
                         std::max(bounds.height, 0));
}

void TControl::SetVisible(bool visible) {
    widget_->setVisible(visible);
}

void TControl::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

// Asks the window, which remembers its focus while a dialog or another program is active.
bool TControl::Focused() const {
    // A widget counts as its own ancestor here, and no focus widget at all gives false.
    return widget_->isAncestorOf(widget_->window()->focusWidget());
}

void TControl::SetFocus() {
    widget_->setFocus();
}

void TControl::FollowInTabOrder(const TControl& previous) {
    QWidget::setTabOrder(previous.Widget(), Widget());
}
