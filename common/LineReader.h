// The lines of a document. A line ends at CR or CR LF and keeps its first 255 bytes; Ctrl-Z ends
// the text, and every line past the end is empty.
#pragma once

#include "platform/File.h"

class LineReader {
public:
    explicit LineReader(const std::string& path) : file_(path) {}

    bool AtEnd();
    std::string ReadLine();

    // Leading blanks, a sign, then decimal digits or "$" and hexadecimal ones. Raises an error that
    // quotes the line if it is anything else, or does not fit 32 bits.
    int ReadInteger();

private:
    InputFile file_;
};
