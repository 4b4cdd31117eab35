// The programs keep texts as bytes; they become characters only on their way to the screen.
#pragma once

#include <QString>
#include <QStringDecoder>

#include <string>

// Bytes that are not UTF-8 come from some old code page, and show as Latin-1.
inline QString ToQt(const std::string& bytes) {
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes);
    return decode.hasError() ? QString::fromLatin1(bytes) : text;
}
