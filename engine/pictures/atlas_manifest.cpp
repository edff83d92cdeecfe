// Parsing the atlas manifest: group, page, pic and cut lines (see texture.h), every number read as
// a bounded whole number and every kept part checked against its page and its picture.
#include "engine/pictures/atlas_manifest.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/file_utils.h"
#include "engine/pictures/picture_decode.h"

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t";

// The next word of `rest` (blanks before it dropped), taken off the front; empty when none.
std::string_view nextWord(std::string_view& rest) {
    const std::size_t start = rest.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    const std::size_t end = std::min(rest.find_first_of(kBlanks), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// The rest of the line without its surrounding blanks (a name, which may hold spaces).
std::string_view restOfLine(std::string_view rest) {
    const std::size_t start = rest.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return {};
    const std::size_t end = rest.find_last_not_of(kBlanks);
    return rest.substr(start, end - start + 1);
}

// A word or a name for a message, cut to at most 80 characters so a huge one stays readable.
std::string quoted(std::string_view word, char mark = '\'') {
    constexpr std::size_t kLongest = 80;
    if (word.size() <= kLongest) return mark + std::string(word) + mark;
    return mark + std::string(word.substr(0, kLongest - 3)) + "..." + mark;
}
std::string named(std::string_view name) { return quoted(name, '"'); }

// Reads a whole number from `low` to `high` (digits only: no sign, no fraction, no overflow).
bool readBounded(std::string_view word, int low, int high, int& value) {
    if (word.empty() || word.size() > 10) return false;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && value >= low &&
           value <= high;
}

struct PageLine {
    int line = 0;
    int width = 0, height = 0;
};

// What the parser knows while it reads: the page the next pictures go on and what came before.
struct Reader {
    AtlasManifest manifest;
    int line = 0;
    std::string group, page;
    PageLine current;
    bool pageRefused = false;  // the last page line was refused: its pictures are skipped
    std::unordered_map<std::string, PageLine> pages;  // by file, as first declared
    std::unordered_map<std::string, int> placedOn;    // picture name -> its line
    std::unordered_set<std::string> placedTwice;      // names dropped for good

    void problem(const std::string& what) {
        manifest.problems.push_back("line " + std::to_string(line) + ": " + what);
    }

    void readPage(std::string_view rest) {
        const std::string_view w = nextWord(rest), h = nextWord(rest);
        const std::string file(restOfLine(rest));
        pageRefused = true;
        page.clear();
        int width = 0, height = 0;
        if (w.empty() || h.empty() || file.empty()) {
            problem(
                "a page needs a width, a height and a file; the pictures under it load from "
                "their own files");
        } else if (!readBounded(w, 1, kMaxPictureSide, width) ||
                   !readBounded(h, 1, kMaxPictureSide, height)) {
            problem("page " + named(file) + " is " + quoted(w) + " x " + quoted(h) +
                    ", not a size from 1 to " + std::to_string(kMaxPictureSide) +
                    " pixels a side; the pictures under it load from their own files");
        } else if (!isAssetName(file)) {
            problem("page " + named(file) +
                    " is not a file of the asset folder; the pictures under it load from "
                    "their own files");
        } else if (const auto first = pages.find(file); first != pages.end()) {
            problem("page " + named(file) + " comes twice (first on line " +
                    std::to_string(first->second.line) +
                    "); the pictures under this line load from their own files");
        } else {
            current = PageLine{line, width, height};
            pages.emplace(file, current);
            page = file;
            pageRefused = false;
        }
    }

    void readPicture(std::string_view rest) {
        std::string_view words[9];
        for (std::string_view& word : words) word = nextWord(rest);
        const std::string name(restOfLine(rest));
        if (words[8].empty() || name.empty()) {
            problem("a picture needs X Y W H OX OY FW FH OPAQUE and a name");
            return;
        }
        if (pageRefused) return;  // said once, on the page's own line
        if (page.empty()) {
            problem("picture " + named(name) +
                    " comes before any page; it loads from its own file");
            return;
        }
        // Every field is checked on its own first, so the sums below stay far inside an int.
        constexpr int kMax = kMaxPictureSide;
        struct Field {
            const char* what;
            int low, high;
        };
        static constexpr Field kFields[9] = {
            {"X", 0, kMax - 1}, {"Y", 0, kMax - 1},  {"W", 1, kMax},
            {"H", 1, kMax},     {"OX", 0, kMax - 1}, {"OY", 0, kMax - 1},
            {"FW", 1, kMax},    {"FH", 1, kMax},     {"OPAQUE", 0, 1}};
        int v[9] = {};
        for (int i = 0; i < 9; ++i) {
            if (!readBounded(words[i], kFields[i].low, kFields[i].high, v[i])) {
                problem("picture " + named(name) + ": " + kFields[i].what + " " + quoted(words[i]) +
                        " is not a whole number from " + std::to_string(kFields[i].low) + " to " +
                        std::to_string(kFields[i].high) + "; it loads from its own file");
                return;
            }
        }
        AtlasEntry e{group, page, current.width, current.height, v[0], v[1],     v[2],
                     v[3],  v[4], v[5],          v[6],           v[7], v[8] != 0};
        if (e.x + e.width > e.pageWidth || e.y + e.height > e.pageHeight) {
            problem("picture " + named(name) + ": its part at " + std::to_string(e.x) + "," +
                    std::to_string(e.y) + " of " + std::to_string(e.width) + " x " +
                    std::to_string(e.height) + " runs out of its " + std::to_string(e.pageWidth) +
                    " x " + std::to_string(e.pageHeight) + " page; it loads from its own file");
            return;
        }
        if (e.offsetX + e.width > e.fullWidth || e.offsetY + e.height > e.fullHeight) {
            problem("picture " + named(name) + ": its part at " + std::to_string(e.offsetX) + "," +
                    std::to_string(e.offsetY) + " of " + std::to_string(e.width) + " x " +
                    std::to_string(e.height) + " runs out of its full size " +
                    std::to_string(e.fullWidth) + " x " + std::to_string(e.fullHeight) +
                    "; it loads from its own file");
            return;
        }
        // Which of two places is the right one cannot be told: neither is kept.
        if (placedTwice.count(name)) return;
        if (const auto first = placedOn.find(name); first != placedOn.end()) {
            problem("picture " + named(name) + " is placed twice (first on line " +
                    std::to_string(first->second) + "); it loads from its own file");
            manifest.pictures.erase(name);
            placedTwice.insert(name);
            return;
        }
        placedOn.emplace(name, line);
        manifest.pictures.emplace(name, std::move(e));
    }

    // A picture's empty corners; a cut that cannot be used leaves the picture drawn whole.
    void readCut(std::string_view rest) {
        std::string_view words[8];
        for (std::string_view& word : words) word = nextWord(rest);
        const std::string name(restOfLine(rest));
        if (words[7].empty() || name.empty()) {
            problem("a cut needs eight lengths and a picture's name; that line is skipped");
            return;
        }
        const auto known = manifest.pictures.find(name);
        if (known == manifest.pictures.end()) {
            problem("cut for picture " + named(name) + ", which no pic line placed; skipped");
            return;
        }
        AtlasEntry& e = known->second;
        int v[8] = {};
        for (int i = 0; i < 8; ++i) {
            const int side = i % 2 == 0 ? e.width : e.height;
            if (!readBounded(words[i], 0, side, v[i])) {
                problem("cut for picture " + named(name) + ": " + quoted(words[i]) +
                        " is not a length from 0 to " + std::to_string(side) +
                        "; it is drawn whole");
                return;
            }
        }
        // Two cuts of one edge must leave some of it (bottom: 0 and 2, top: 6 and 4; left: 1
        // and 7, right: 3 and 5), or the outline would turn inside out.
        if (v[0] + v[2] > e.width || v[6] + v[4] > e.width || v[1] + v[7] > e.height ||
            v[3] + v[5] > e.height) {
            problem("cut for picture " + named(name) +
                    " does not fit its kept part (two cuts overlap on an edge); it is drawn whole");
            return;
        }
        std::copy(std::begin(v), std::end(v), e.cuts.begin());
    }
};

}  // namespace

AtlasManifest parseAtlasManifest(std::string_view text) {
    Reader reader;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++reader.line;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view rest = line;
        const std::string_view kind = nextWord(rest);
        if (kind.empty() || kind.front() == '#') continue;
        if (kind == "group") {
            const std::string_view name = nextWord(rest);
            if (name.empty())
                reader.problem("a group needs a name; the pages under it belong to none");
            reader.group = std::string(name);
        } else if (kind == "page") {
            reader.readPage(rest);
        } else if (kind == "pic") {
            reader.readPicture(rest);
        } else if (kind == "cut") {
            reader.readCut(rest);
        } else {
            reader.problem("unknown line kind " + quoted(kind) + "; that line is skipped");
        }
    }
    return std::move(reader.manifest);
}

}  // namespace engine
