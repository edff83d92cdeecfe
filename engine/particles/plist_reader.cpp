// A small, strict XML property-list reader: anything outside the subset is reported by line.
#include "engine/particles/plist_reader.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine::detail {
namespace {

// A piece of the file for a message: at most 80 characters, so a huge bad value stays readable.
std::string excerpt(const std::string& text) {
    constexpr std::size_t kLongest = 80;
    // The three dots count towards the limit, so a 200-character text comes out as its first 77
    // characters plus the dots.
    return text.size() <= kLongest ? text : text.substr(0, kLongest - 3) + "...";
}

// One element tag as nextTag() cuts it out: the name carries neither slash nor attributes, and the
// line is the one its '<' stands on.
struct Tag {
    std::string name;
    bool closing = false;      // </name>
    bool selfClosing = false;  // <name/>
    int line = 0;
};

// Makes one forward pass over the text without building a tree. The methods share a position, a
// line count and the first error, so each must leave the position exactly where the next one
// expects to start.
class Reader {
  public:
    explicit Reader(const std::string& text) : text_(text) {}

    std::optional<std::vector<PlistEntry>> run() {
        auto tag = nextTag();
        // No tag can mean the end of the text or an error nextTag() already recorded. In the
        // second case this message is dropped, because the first one recorded is kept.
        if (!tag) return fail("the file holds no <dict>");
        // The <plist> wrapper is optional: a text starting directly with <dict> is read the same
        // way.
        if (tag->name == "plist" && !tag->closing && !tag->selfClosing) {
            tag = nextTag();
            if (!tag) return fail("<plist> holds no <dict>");
        }
        if (tag->name != "dict" || tag->closing)
            return fail(tag->line, "expected <dict>, found " + describe(*tag));
        std::vector<PlistEntry> entries;
        // A self-closed <dict/> is valid and gives an empty list, which callers can tell from the
        // nullopt of a failure.
        if (!tag->selfClosing && !readEntries(entries)) return std::nullopt;
        while (auto rest = nextTag()) {
            if (rest->name == "plist" && rest->closing) continue;
            return fail(rest->line, "unexpected " + describe(*rest) + " after the dictionary");
        }
        // The loop above also ends when nextTag() hits an error, such as stray text after the
        // dictionary, so entries already read must not be returned without this check.
        if (!error_.empty()) return std::nullopt;
        return entries;
    }

    const std::string& error() const { return error_; }

  private:
    // Starts just behind <dict> and consumes everything through </dict>. A repeated key is not
    // merged: both entries stay, in file order.
    bool readEntries(std::vector<PlistEntry>& entries) {
        for (;;) {
            auto tag = nextTag();
            if (!tag) return failed("the <dict> is not closed");
            if (tag->name == "dict" && tag->closing) return true;
            if (tag->name != "key" || tag->closing || tag->selfClosing)
                return failed(tag->line, "expected <key>, found " + describe(*tag));
            std::string key;
            if (!readText("key", key)) return false;
            auto valueTag = nextTag();
            if (!valueTag) return failed("key '" + excerpt(key) + "' has no value");
            PlistEntry entry;
            entry.key = key;
            if (!readValue(*valueTag, key, entry.value)) return false;
            entries.push_back(std::move(entry));
        }
    }

    bool readValue(const Tag& tag, const std::string& key, PlistValue& value) {
        value.line = tag.line;
        // In "<key>a</key></dict>" the tag after the key is </dict>, which arrives here as a
        // closing tag.
        if (tag.closing) return failed(tag.line, "key '" + excerpt(key) + "' has no value");
        if (tag.name == "true" || tag.name == "false") {
            // Both <true/> and <true></true> are accepted.
            if (!tag.selfClosing && !expectClose(tag.name)) return false;
            value.type = PlistValue::Type::Bool;
            value.number = tag.name == "true" ? 1 : 0;
            return true;
        }
        if (tag.name == "string") {
            value.type = PlistValue::Type::String;
            return tag.selfClosing || readText("string", value.text);
        }
        if (tag.name == "real" || tag.name == "integer") {
            std::string digits;
            // The self-closed case is tested first because it has no text to read. When readText()
            // fails it has already recorded its own message, so only false is passed on.
            if (tag.selfClosing || !readText(tag.name, digits))
                return tag.selfClosing ? failed(tag.line, "key '" + excerpt(key) +
                                                              "' has an empty <" + tag.name + ">")
                                       : false;
            value.type = tag.name == "real" ? PlistValue::Type::Real : PlistValue::Type::Integer;
            return parseNumber(digits, tag, key, value.number);
        }
        return failed(tag.line, "key '" + excerpt(key) + "' has a value of unsupported type " +
                                    describe(tag));
    }

    // Accepts the text only if strtod consumes all of it: "12px" stops after "12" and is refused.
    // An integer may be written "3.0", since it equals its floor, but not "3.5".
    bool parseNumber(const std::string& digits, const Tag& tag, const std::string& key,
                     double& out) {
        std::string trimmed = trim(digits);
        char* end = nullptr;
        out = std::strtod(trimmed.c_str(), &end);
        bool integral = tag.name == "integer";
        // For empty text the end pointer also equals the end of the string, so emptiness needs its
        // own test.
        bool whole = !trimmed.empty() && end == trimmed.c_str() + trimmed.size();
        // strtod turns an overflowing "1e999" into infinity and also reads "inf" and "nan"; the
        // finite test keeps these from reaching the caller.
        if (!whole || !std::isfinite(out) || (integral && out != std::floor(out)))
            return failed(tag.line, "key '" + excerpt(key) + "': '" + excerpt(trimmed) +
                                        "' is not " + (integral ? "an integer" : "a number"));
        return true;
    }

    // Reads character data up to </name>, decoding the five XML entities.
    bool readText(const std::string& name, std::string& out) {
        // The text is kept with its surrounding blanks. A comment right before the closing tag is
        // skipped by expectClose(), but more text after that comment fails as stray text.
        const std::size_t close = text_.find('<', pos_);
        if (close == std::string::npos) return failed("<" + name + "> is not closed");
        std::string raw = text_.substr(pos_, close - pos_);
        countLines(pos_, close);
        // The position stays on the '<' so that expectClose() can read the closing tag from there.
        pos_ = close;
        if (!decode(raw, out)) return false;
        return expectClose(name);
    }

    bool expectClose(const std::string& name) {
        auto tag = nextTag();
        if (!tag || tag->name != name || !tag->closing)
            return failed(tag ? tag->line : line_,
                          "<" + name + "> is not closed" +
                              (tag ? " (found " + describe(*tag) + ")" : std::string()));
        return true;
    }

    bool decode(const std::string& raw, std::string& out) {
        static const std::pair<const char*, char> kEntities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        out.clear();
        // There is no step in the loop header, because a plain character advances by one and an
        // entity by its whole length. Output is never scanned again, so "&amp;lt;" becomes "&lt;"
        // and not "<".
        for (std::size_t i = 0; i < raw.size();) {
            if (raw[i] != '&') {
                out += raw[i++];
                continue;
            }
            bool known = false;
            for (const auto& [entity, ch] : kEntities) {
                if (raw.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
                    out += ch;
                    i += std::char_traits<char>::length(entity);
                    known = true;
                    break;
                }
            }
            // A bare '&' and numeric references such as "&#65;" end up here too.
            if (!known) return failed("unknown entity in '" + excerpt(raw) + "'");
        }
        return true;
    }

    // The next element tag, skipping text between tags, the XML declaration, comments and the
    // document type. Nothing at the end of the text (or on an error, which is recorded).
    std::optional<Tag> nextTag() {
        for (;;) {
            const std::size_t open = text_.find('<', pos_);
            if (open == std::string::npos) {
                if (!trim(text_.substr(pos_)).empty() && error_.empty())
                    failed("text outside any element");
                pos_ = text_.size();
                return std::nullopt;
            }
            if (!trim(text_.substr(pos_, open - pos_)).empty()) {
                failed("text outside any element near '" +
                       excerpt(trim(text_.substr(pos_, open - pos_))) + "'");
                return std::nullopt;
            }
            countLines(pos_, open);
            pos_ = open;
            // The comment form must be tried before the general "<!": otherwise "<!-- a > b -->"
            // would end at its first '>' and leave " b -->" as stray text.
            if (skipSpecial("<?", "?>") || skipSpecial("<!--", "-->") || skipSpecial("<!", ">")) {
                if (!error_.empty()) return std::nullopt;
                continue;
            }
            const std::size_t close = text_.find('>', pos_);
            if (close == std::string::npos) {
                failed("a tag is not closed with '>'");
                return std::nullopt;
            }
            std::string inside = trim(text_.substr(pos_ + 1, close - pos_ - 1));
            Tag tag;
            // Taken before the tag's own line breaks are counted, so a tag spread over several
            // lines is reported where it begins.
            tag.line = line_;
            countLines(pos_, close + 1);
            pos_ = close + 1;
            if (!inside.empty() && inside.front() == '/') {
                tag.closing = true;
                inside.erase(0, 1);
            }
            // For "<true />" this leaves "true " with a blank at the end, which the name scan
            // below stops at.
            if (!inside.empty() && inside.back() == '/') {
                tag.selfClosing = true;
                inside.pop_back();
            }
            // The name ends at the first blank, so attributes are dropped unread: <plist
            // version="1.0"> gives "plist".
            std::size_t nameEnd = 0;
            while (nameEnd < inside.size() &&
                   !std::isspace(static_cast<unsigned char>(inside[nameEnd])))
                ++nameEnd;
            tag.name = inside.substr(0, nameEnd);
            if (tag.name.empty()) {
                failed(tag.line, "an empty tag");
                return std::nullopt;
            }
            return tag;
        }
    }

    // True means the construct was dealt with, not that it was well formed: an unclosed one also
    // returns true, with the error recorded, so the caller must check for an error before going
    // on.
    bool skipSpecial(const char* open, const char* close) {
        if (text_.compare(pos_, std::char_traits<char>::length(open), open) != 0) return false;
        const std::size_t end = text_.find(close, pos_);
        if (end == std::string::npos) {
            failed(std::string("'") + open + "' is not closed with '" + close + "'");
            pos_ = text_.size();
            return true;
        }
        const std::size_t after = end + std::char_traits<char>::length(close);
        countLines(pos_, after);
        pos_ = after;
        return true;
    }

    // Must run on a stretch before the position moves past it, and once only; counting it twice
    // would shift the line in every later message.
    void countLines(std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < text_.size(); ++i)
            if (text_[i] == '\n') ++line_;
    }

    static std::string trim(const std::string& s) {
        // Text of blanks alone gives an empty string. The casts matter because isspace is
        // undefined for negative char values.
        std::size_t b = 0, e = s.size();
        while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
        while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
        return s.substr(b, e - b);
    }

    static std::string describe(const Tag& tag) {
        return std::string(tag.closing ? "</" : "<") + excerpt(tag.name) +
               (tag.selfClosing ? "/>" : ">");
    }

    // Only the first failure is kept, as it lies closest to the cause; callers further up can
    // report their own without overwriting it. The fixed false lets a caller record and return in
    // one statement.
    bool failed(int line, const std::string& what) {
        if (error_.empty()) error_ = "line " + std::to_string(line) + ": " + what;
        return false;
    }
    bool failed(const std::string& what) { return failed(line_, what); }
    // The same for functions that return an optional.
    std::nullopt_t fail(int line, const std::string& what) {
        failed(line, what);
        return std::nullopt;
    }
    std::nullopt_t fail(const std::string& what) { return fail(line_, what); }

    // Held by reference, so the text must outlive the reader.
    const std::string& text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::string error_;
};

}  // namespace

// On success the error string is left untouched, and a null pointer is accepted by callers that
// need no message.
std::optional<std::vector<PlistEntry>> readPlistDict(const std::string& text, std::string* error) {
    Reader reader(text);
    auto entries = reader.run();
    if (!entries && error) *error = reader.error();
    return entries;
}

}  // namespace engine::detail
