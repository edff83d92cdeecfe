// The atlas manifest the asset build writes ("atlas.txt", format in texture.h), parsed.
#pragma once

#include <array>
#include <string>
#include <string_view>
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
    // Its empty corners, pixels along the kept part's edges (the manifest's `cut` line): x and y
    // of the bottom-left, bottom-right, top-right and top-left corners; zeros when none.
    std::array<int, 8> cuts{};
};

struct AtlasManifest {
    std::unordered_map<std::string, AtlasEntry> pictures;  // by picture name
    // "line N: what is wrong; what becomes of it", one per line skipped
    std::vector<std::string> problems;
};

// Reads a manifest. Every number is a whole number within the picture limits (kMaxPictureSide a
// side); every kept part lies inside its page and inside its picture's full size; a page file is
// a plain asset name and is declared once; a picture is placed once. A line that breaks a rule is
// skipped and named in `problems` (a refused page takes the pictures under it along; a picture
// placed twice keeps neither place), and the pictures it would have served are not in `pictures`:
// they load from their own files. The rest still count.
AtlasManifest parseAtlasManifest(std::string_view text);

}  // namespace engine
