// AtlasPages: the atlas lookup of the picture cache: the manifest of the asset source, read once,
// and the atlas pages it names, each made once and shared by every picture on it.
//
// A page's size is checked against its PNG's header when the page is first made, so its pictures
// can be sized and placed before any pixel is decoded. A page whose file is missing, is not a PNG
// or is not the size the manifest gives is logged once; its pictures then load from their own
// files (the manifest format is in texture.h); so do the pictures of a page whose pixels turn out
// not to decode when a renderer first needs them.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/pictures/atlas_manifest.h"

namespace engine {

class PictureDecoder;
struct TexturePage;

class AtlasPages {
  public:
    // The manifest the asset build writes beside the pictures.
    static constexpr const char* kManifest = "atlas.txt";

    // Atlases on (the default) or off; off, no picture is found in one.
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    // Where the manifest puts a picture (nothing when no atlas holds it or atlases are off).
    std::optional<AtlasEntry> entry(const std::string& file);
    // The page an entry points at; when `decodeAhead` is given, a page made now has its decode
    // queued there. nullptr (logged once) when the page cannot be used.
    std::shared_ptr<TexturePage> page(const AtlasEntry& entry, PictureDecoder* decodeAhead);
    // The pages of a screen group, made as page() makes them, in their files' order; empty when
    // no atlas has that group.
    std::vector<std::shared_ptr<TexturePage>> pagesOf(const std::string& group,
                                                      PictureDecoder* decodeAhead);

    // A page made here whose pixels then would not decode (`problem` says why): logged once, and
    // from now on its pictures get no page here, so they load from their own files. The page
    // itself stays while anything holds it (a frame being drawn may still name it). False when
    // `page` was not made here.
    bool markUndecodable(const TexturePage& page, const std::string& problem);
    // Forgets the pages nothing else holds, with their queued decodes.
    void releaseUnused(PictureDecoder* decoder);
    // Forgets the manifest and every page (another asset source, atlases switched).
    void forget();
    // Every page made so far, by its file.
    const std::unordered_map<std::string, std::shared_ptr<TexturePage>>& pages() const {
        return pages_;
    }

  private:
    const AtlasManifest& manifest();

    bool enabled_ = true;
    bool manifestRead_ = false;
    AtlasManifest manifest_;
    std::unordered_map<std::string, std::shared_ptr<TexturePage>> pages_;  // by file
    std::set<std::string> broken_;  // pages that could not be used, so each is logged once
};

}  // namespace engine
