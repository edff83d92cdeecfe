// AtlasPages: reading the manifest through the asset source and making its pages.
#include "engine/pictures/atlas_pages.h"

#include <algorithm>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/pictures/picture_decode.h"
#include "engine/pictures/picture_decoder.h"
#include "engine/pictures/texture.h"

namespace engine {

// Turns a picture name into its atlas entry and an entry into one shared page, reading the
// manifest when a lookup first needs it. Pages are made with a size but no pixels, which are
// decoded later. A page file that fails a check goes into broken_, which is consulted before
// pages_, so callers get nullptr and use the picture's own file. After forget(), the next lookup
// reads the manifest again.
const AtlasManifest& AtlasPages::manifest() {
    if (manifestRead_) return manifest_;
    // Set before the read, so a missing manifest is not looked for again on later lookups.
    manifestRead_ = true;
    // Tested only on the first read: after setEnabled(), a manifest already held keeps answering
    // until forget() is called.
    if (!enabled_) return manifest_;
    const std::optional<Bytes> bytes = fileUtils().readAsset(kManifest);
    if (!bytes) return manifest_;  // a build without atlases: every picture is its own
    manifest_ = parseAtlasManifest(std::string(bytes->begin(), bytes->end()));
    for (const std::string& problem : manifest_.problems)
        logEngineWarning("%s %s", kManifest, problem.c_str());
    return manifest_;
}

std::optional<AtlasEntry> AtlasPages::entry(const std::string& file) {
    const AtlasManifest& m = manifest();
    auto it = m.pictures.find(file);
    if (it == m.pictures.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<TexturePage> AtlasPages::page(const AtlasEntry& entry,
                                              PictureDecoder* decodeAhead) {
    if (broken_.count(entry.page)) return nullptr;
    if (auto it = pages_.find(entry.page); it != pages_.end()) return it->second;
    std::optional<Bytes> bytes = fileUtils().readAsset(entry.page);
    std::optional<DeclaredSize> size;
    const char* problem = nullptr;
    if (!bytes) {
        problem = "missing";
    } else if (!(size = pngDeclaredSize(*bytes))) {
        problem = "not a PNG picture";
    } else if (size->width != entry.pageWidth || size->height != entry.pageHeight) {
        problem = "its size is not the one the manifest gives";
    }
    if (problem != nullptr) {
        broken_.insert(entry.page);
        logEngineWarning("atlas page \"%s\": %s; its pictures load from their own files",
                         entry.page.c_str(), problem);
        return nullptr;
    }
    auto made = std::make_shared<TexturePage>();
    made->file = entry.page;
    made->width = size->width;
    made->height = size->height;
    made->reloadable = true;
    if (decodeAhead) decodeAhead->queue(entry.page, std::move(*bytes));
    pages_[entry.page] = made;
    return made;
}

std::vector<std::shared_ptr<TexturePage>> AtlasPages::pagesOf(const std::string& group,
                                                              PictureDecoder* decodeAhead) {
    std::vector<std::shared_ptr<TexturePage>> found;
    std::set<std::string> seen;
    for (const auto& [name, entry] : manifest().pictures) {
        // Several pictures can share a page: with three entries on one page, seen lets only the
        // first reach page(), even when that call gives nullptr.
        if (entry.group != group || !seen.insert(entry.page).second) continue;
        if (std::shared_ptr<TexturePage> made = page(entry, decodeAhead)) found.push_back(made);
    }
    // The manifest's map has no order; the pages of a group go up in their files' order.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a->file < b->file; });
    return found;
}

void AtlasPages::releaseUnused(PictureDecoder* decoder) {
    std::erase_if(pages_, [&](const auto& entry) {
        // A count of 1 means that only pages_ holds the page, so textures must let go of theirs
        // first.
        if (entry.second.use_count() != 1) return false;
        if (decoder) decoder->drop(entry.first);
        return true;
    });
}

bool AtlasPages::markUndecodable(const TexturePage& page, const std::string& problem) {
    const auto it = pages_.find(page.file);
    // Compares addresses as well as names: a page still held from before forget() may share its
    // file name with a newer one.
    if (it == pages_.end() || it->second.get() != &page) return false;
    // The page stays in pages_, but page() tests broken_ first and so stops handing it out.
    if (broken_.insert(page.file).second)
        logEngineWarning("cannot use atlas page: %s; its pictures load from their own files",
                         problem.c_str());
    return true;
}

void AtlasPages::forget() {
    pages_.clear();
    broken_.clear();
    manifestRead_ = false;
    manifest_ = AtlasManifest{};
}

}  // namespace engine
