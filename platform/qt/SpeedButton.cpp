/*
 * Makes a small tool button whose arrow is drawn from code instead of being loaded from a picture.
 * Outline gives the shape, Picture paints it at one scale, and Icon gathers the sizes and colours
 * for the constructor.
 */
#include "platform/SpeedButton.h"

#include "platform/qt/Handler.h"
#include "platform/qt/Look.h"
#include "platform/qt/Text.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {

constexpr QSize GlyphSize{16, 16};

QPainterPath Triangle(int baseX, int tipX) {
    QPainterPath path(QPointF(baseX, 2));
    path.lineTo(tipX, 8);
    path.lineTo(baseX, 14);
    return path;
}

QPainterPath Outline(TGlyph glyph) {
    if (glyph == TGlyph::Forward)
        return Triangle(5, 13);
    const bool back = glyph == TGlyph::Back;
    // Back has its tip at x = 2 and its bar from 11 to 13; the other case has its bar from 3 to 5
    // and its tip at 14.
    QPainterPath path = back ? Triangle(9, 2) : Triangle(7, 14);
    path.addRect(back ? 11 : 3, 2, 2, 12);
    return path;
}

QPixmap Picture(TGlyph glyph, const QColor& colour, int scale) {
    QPixmap picture(GlyphSize * scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The path is scaled before it is painted, so the shapes keep their 16-unit coordinates and
    // stay sharp at 48 pixels.
    painter.scale(scale, scale);
    painter.fillPath(Outline(glyph), colour);
    return picture;
}

QIcon Icon(TGlyph glyph) {
    QIcon icon;
    for (const int scale : {1, 2, 3}) {
        icon.addPixmap(Picture(glyph, Qt::black, scale), QIcon::Normal);
        icon.addPixmap(Picture(glyph, look::Line, scale), QIcon::Disabled);
    }
    return icon;
}

} // namespace

TSpeedButton::TSpeedButton(const TControl& parent, const std::string& name, const TRect& bounds,
                           TGlyph glyph, const std::string& hint)
    : TControl(std::make_unique<QToolButton>(), &parent, name) {
    auto& button = As<QToolButton>();
    button.setIcon(Icon(glyph));
    button.setIconSize(GlyphSize);
    button.setToolTip(ToQt(hint));
    button.setAccessibleName(ToQt(hint));
    // A click leaves the focus where it was, for instance in a grid.
    button.setFocusPolicy(Qt::NoFocus);
    SetBounds(bounds);
    QObject::connect(&button, &QToolButton::clicked, [this] { RunHandler(OnClick); });
}
