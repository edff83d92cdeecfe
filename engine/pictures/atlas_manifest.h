// The atlas manifest the asset build writes ("atlas.txt", format in texture.h), parsed.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Where one picture lies in an atlas page.
struct AtlasEntry {
    std::string group;  // the screen group of its page
    std::string page;   // the page's file
    int pageWidth = 0, pageHeight = 0;
    int x = 0, y = 0, width = 0, height = 0;  // the kept part in the page, pixels
    int offsetX = 0, offsetY = 0;             // its top-left corner in the picture
    int fullWidth = 0, fullHeight = 0;        // the picture's whole size
    bool opaque = false;
};

struct AtlasManifest {
    std::unordered_map<std::string, AtlasEntry> pictures;  // by picture name
    std::vector<std::string> problems;  // "line N: what is wrong", one per line skipped
};

// Reads a manifest. Lines that do not parse, or that place a picture outside its page, are
// skipped and named in `problems`; the rest still count.
AtlasManifest parseAtlasManifest(const std::string& text);

}  // namespace engine
