// A strict little JSON reader for the tests: says whether a text is one valid JSON value, so
// traces and dumps are checked as JSON and not only by the pieces a test looks for.
#pragma once

#include <cctype>
#include <map>
#include <string>

namespace jsoncheck {

class Reader {
  public:
    explicit Reader(const std::string& text) : s_(text) {}
    bool document() {
        space();
        if (!value()) return false;
        space();
        return i_ == s_.size();
    }

    // The top-level fields of an object document read by document(): key -> the value's JSON text.
    const std::map<std::string, std::string>& fields() const { return fields_; }

  private:
    bool value() {
        if (i_ >= s_.size()) return false;
        switch (s_[i_]) {
            case '{':
                return object();
            case '[':
                return array();
            case '"':
                return string();
            case 't':
                return word("true");
            case 'f':
                return word("false");
            case 'n':
                return word("null");
            default:
                return number();
        }
    }
    bool object() {
        const bool top = depth_++ == 0;
        ++i_;
        space();
        if (peek('}')) return ++i_, --depth_, true;
        for (;;) {
            space();
            const std::size_t keyStart = i_;
            if (!string()) return false;
            const std::string key = s_.substr(keyStart + 1, i_ - keyStart - 2);
            space();
            if (!peek(':')) return false;
            ++i_;
            space();
            const std::size_t valueStart = i_;
            if (!value()) return false;
            if (top) fields_[key] = s_.substr(valueStart, i_ - valueStart);
            space();
            if (peek('}')) return ++i_, --depth_, true;
            if (!peek(',')) return false;
            ++i_;
        }
    }
    bool array() {
        ++i_;
        space();
        if (peek(']')) return ++i_, true;
        for (;;) {
            space();
            if (!value()) return false;
            space();
            if (peek(']')) return ++i_, true;
            if (!peek(',')) return false;
            ++i_;
        }
    }
    bool string() {
        if (!peek('"')) return false;
        for (++i_; i_ < s_.size(); ++i_) {
            const unsigned char c = static_cast<unsigned char>(s_[i_]);
            if (c == '"') return ++i_, true;
            if (c < 0x20) return false;
            if (c == '\\') {
                if (++i_ >= s_.size()) return false;
                if (s_[i_] == 'u') {
                    for (int k = 0; k < 4; ++k)
                        if (++i_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[i_])))
                            return false;
                } else if (std::string("\"\\/bfnrt").find(s_[i_]) == std::string::npos) {
                    return false;
                }
            }
        }
        return false;
    }
    bool number() {
        const std::size_t start = i_;
        if (peek('-')) ++i_;
        if (!digits()) return false;
        if (s_[start + (s_[start] == '-')] == '0' && i_ - start > 1u + (s_[start] == '-'))
            return false;  // no leading zeros
        if (peek('.')) {
            ++i_;
            if (!digits()) return false;
        }
        if (peek('e') || peek('E')) {
            ++i_;
            if (peek('+') || peek('-')) ++i_;
            if (!digits()) return false;
        }
        return true;
    }
    bool digits() {
        const std::size_t start = i_;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        return i_ > start;
    }
    bool word(const char* w) {
        const std::string text = w;
        if (s_.compare(i_, text.size(), text) != 0) return false;
        i_ += text.size();
        return true;
    }
    bool peek(char c) const { return i_ < s_.size() && s_[i_] == c; }
    void space() {
        while (i_ < s_.size() && std::string(" \t\r\n").find(s_[i_]) != std::string::npos) ++i_;
    }

    const std::string& s_;
    std::size_t i_ = 0;
    int depth_ = 0;
    std::map<std::string, std::string> fields_;
};

inline bool valid(const std::string& text) { return Reader(text).document(); }

// A top-level field of a JSON object as text: a string's characters without its quotes (escapes
// left as written), any other value as written; empty when the text is not valid JSON or lacks it.
inline std::string field(const std::string& objectText, const std::string& key) {
    Reader reader(objectText);
    if (!reader.document()) return {};
    const auto found = reader.fields().find(key);
    if (found == reader.fields().end()) return {};
    const std::string& value = found->second;
    if (value.size() >= 2 && value.front() == '"') return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace jsoncheck
