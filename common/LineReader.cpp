/*
 * Takes a document apart byte by byte, looking one byte ahead to recognise CR LF and the end.
 * ReadInteger is built on ReadLine, so it uses up its line even when it refuses the content.
 */
#include "common/LineReader.h"

#include "platform/StringGrid.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

constexpr int CtrlZ = 26;

std::optional<int> ToInteger(std::string_view text) {
    // In a text of blanks only, the search finds nothing and its result is larger than the size;
    // the minimum then removes everything.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const bool hexadecimal = text.starts_with('$');
    if (hexadecimal)
        text.remove_prefix(1);

    // Unsigned, so that a second minus sign is refused, and negated in 64 bits, so that
    // -2147483648 is accepted while 2147483648 and $FFFFFFFF are not.
    std::uint32_t magnitude = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude, hexadecimal ? 16 : 10);
    const std::int64_t value = negative ? -std::int64_t{magnitude} : magnitude;
    if (error != std::errc() || stop != end || !std::in_range<std::int32_t>(value))
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

bool LineReader::AtEnd() {
    const int next = file_.Peek();
    return next == EOF || next == CtrlZ;
}

std::string LineReader::ReadLine() {
    std::string line;
    while (!AtEnd()) {
        const int byte = file_.Get();
        // A line feed without a CR before it does not end the line but becomes part of it.
        if (byte == '\r') {
            if (file_.Peek() == '\n')
                file_.Get();
            break;
        }
        // Bytes past the limit are still consumed, or the rest would be taken for the next line.
        if (line.size() < LongestCellText)
            line += static_cast<char>(byte);
    }
    return line;
}

int LineReader::ReadInteger() {
    std::string line = ReadLine();
    if (const std::optional<int> value = ToInteger(line))
        return *value;
    std::ranges::replace(line, '\0', '?'); // It would end the message.
    throw std::runtime_error("'" + line + "' is not a valid integer value");
}
