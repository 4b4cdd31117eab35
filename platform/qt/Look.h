// The fonts and colours of the window.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

namespace look {

inline constexpr QColor Face{0xef, 0xef, 0xef};
inline constexpr QColor Paper{0xff, 0xff, 0xff};
inline constexpr QColor Line{0xb4, 0xb4, 0xb4};
inline constexpr QColor Selection{0xcf, 0xe2, 0xfa};
inline constexpr QColor Navy{0x00, 0x00, 0x80};
inline constexpr QColor Red{0xff, 0x00, 0x00};

inline QFont Font(QFont::Weight weight) {
    QFont font("Arial");
    font.setPixelSize(12);
    font.setWeight(weight);
    // Full hinting would change the widths, and some labels fill their cells.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// Light whatever the desktop's theme, since navy and red cannot be read on a dark ground.
inline QPalette Palette(const QColor& text) {
    QPalette palette(Face, Face);
    palette.setColor(QPalette::Base, Paper);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x70, 0xc6));
    palette.setColor(QPalette::HighlightedText, Paper);
    palette.setColor(QPalette::Active, QPalette::Text, text);
    palette.setColor(QPalette::Inactive, QPalette::Text, text);
    palette.setColor(QPalette::Disabled, QPalette::Base, Face);
    return palette;
}

} // namespace look
