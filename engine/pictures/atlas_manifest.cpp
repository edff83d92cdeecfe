// Parsing the atlas manifest: group, page and pic lines (see texture.h).
#include "engine/pictures/atlas_manifest.h"

#include <sstream>

namespace engine {
namespace {

// Reads `count` integers, then hands back the rest of the line (leading blanks dropped).
bool readInts(std::istringstream& in, int* out, int count, std::string* rest) {
    for (int i = 0; i < count; ++i) {
        if (!(in >> out[i])) return false;
    }
    if (rest == nullptr) return true;
    std::getline(in, *rest);
    const std::size_t start = rest->find_first_not_of(" \t");
    *rest = start == std::string::npos ? std::string() : rest->substr(start);
    while (!rest->empty() && (rest->back() == '\r' || rest->back() == ' ')) rest->pop_back();
    return !rest->empty();
}

}  // namespace

AtlasManifest parseAtlasManifest(const std::string& text) {
    AtlasManifest manifest;
    std::istringstream lines(text);
    std::string line, group, page;
    int pageWidth = 0, pageHeight = 0;
    int number = 0;
    auto problem = [&](const std::string& what) {
        manifest.problems.push_back("line " + std::to_string(number) + ": " + what);
    };
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#') continue;
        if (word == "group") {
            if (!(in >> group)) problem("a group needs a name");
        } else if (word == "page") {
            int size[2] = {};
            std::string file;
            if (!readInts(in, size, 2, &file) || size[0] <= 0 || size[1] <= 0) {
                problem("a page needs a width, a height and a file");
                page.clear();
                continue;
            }
            pageWidth = size[0];
            pageHeight = size[1];
            page = file;
        } else if (word == "pic") {
            int v[9] = {};
            std::string name;
            if (!readInts(in, v, 9, &name)) {
                problem("a picture needs X Y W H OX OY FW FH OPAQUE and a name");
                continue;
            }
            if (page.empty()) {
                problem("picture \"" + name + "\" comes before any page");
                continue;
            }
            AtlasEntry e{group, page, pageWidth, pageHeight, v[0], v[1],     v[2],
                         v[3],  v[4], v[5],      v[6],       v[7], v[8] != 0};
            const bool inPage = e.x >= 0 && e.y >= 0 && e.width > 0 && e.height > 0 &&
                                e.x + e.width <= pageWidth && e.y + e.height <= pageHeight;
            const bool inPicture = e.offsetX >= 0 && e.offsetY >= 0 &&
                                   e.offsetX + e.width <= e.fullWidth &&
                                   e.offsetY + e.height <= e.fullHeight;
            if (!inPage || !inPicture) {
                problem("picture \"" + name + "\" does not fit its page or its own size");
                continue;
            }
            manifest.pictures[name] = std::move(e);
        } else {
            problem("unknown line kind \"" + word + "\"");
        }
    }
    return manifest;
}

}  // namespace engine
