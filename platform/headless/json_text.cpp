// JSON text helpers shared by the dump and the trace.
#include "platform/headless/json_text.h"

#include <cmath>
#include <cstdio>

namespace headless {

namespace {
// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one.
std::size_t utf8Length(const std::string& s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and leads above 0xF4 would go past
    // U+10FFFF. Those give 0, as does a continuation byte with no lead before it.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    // Has to come before the loop, which would otherwise read past the end when the text stops in
    // the middle of a sequence.
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}
}  // namespace

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    // The header has no step because each branch advances i by what it consumed: one byte for an
    // escape, the full length for a UTF-8 sequence.
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char escaped[8];
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            default:
                break;
        }
        if (c < 0x20 || c == 0x7F) {
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
            ++i;
            continue;
        }
        const std::size_t length = utf8Length(text, i);
        if (length == 0) {
            // A stray byte becomes U+FFFD rather than breaking the whole line.
            out += "\\ufffd";
            // Skips one byte only, so a good character right behind it survives: 0xC3 followed by
            // 'A' gives the replacement and then A.
            ++i;
            continue;
        }
        out.append(text, i, length);
        i += length;
    }
    out += '"';
    return out;
}

std::string jsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    std::string text = buffer;
    // "768.000000" loses its zeros and then the dot. The dot stops the loop, so the zeros of a
    // whole number such as 100 stay.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative such as -0.0000001 prints as "-0.000000" and is trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}

}  // namespace headless
