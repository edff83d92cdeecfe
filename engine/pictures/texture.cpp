// Texture cache: resolves a picture name to its page and place (an atlas page, through
// AtlasPages, or its own PNG), shares pages, and runs the lifecycle of their pixels (decode ahead
// on the worker, release after upload, forget what no screen holds).
#include "engine/pictures/texture.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/pictures/atlas_pages.h"
#include "engine/pictures/picture_decode.h"
#include "engine/pictures/picture_decoder.h"

namespace engine {
namespace {

std::uint64_t g_pagesDestroyed = 0;

// Decodes a picture file into the page; on failure says why in `problem`.
bool decodeInto(const Bytes& bytes, TexturePage& page, std::string& problem) {
    PictureDecodeResult decoded = decodePicture(bytes, page.file);
    if (!decoded.ok()) {
        problem = decoded.error;
        return false;
    }
    page.width = decoded.picture->width;
    page.height = decoded.picture->height;
    page.rgba = std::move(decoded.picture->rgba);
    return true;
}

// Premultiplying leaves alpha as it was, so this holds before and after.
bool allOpaque(const PixelBuffer& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 255) return false;
    }
    return true;
}

}  // namespace

TexturePage::~TexturePage() { ++g_pagesDestroyed; }
std::uint64_t TexturePage::destroyedCount() { return g_pagesDestroyed; }

void Texture::cutCorners(const std::array<int, 8>& cuts) {
    region.cuts = {};
    region.cutShare = 0;
    if (frameWidth <= 0 || frameHeight <= 0) return;
    const float w = static_cast<float>(frameWidth), h = static_cast<float>(frameHeight);
    for (int i = 0; i < 4; ++i) {
        const int x = cuts[2 * i], y = cuts[2 * i + 1];
        if (x <= 0 || y <= 0) continue;
        region.cuts[i] = {static_cast<float>(x) / w, static_cast<float>(y) / h};
        region.cutShare += 0.5f * static_cast<float>(x) * static_cast<float>(y) / (w * h);
    }
}

void Texture::place(int x, int y, int w, int h, int pictureX, int pictureY) {
    frameX = x;
    frameY = y;
    frameWidth = w;
    frameHeight = h;
    offsetX = pictureX;
    offsetY = pictureY;
    const float fw = width > 0 ? static_cast<float>(width) : 1.0f;
    const float fh = height > 0 ? static_cast<float>(height) : 1.0f;
    TextureRegion& frame = region;
    frame.page = page.get();
    frame.left = static_cast<float>(pictureX) / fw;
    frame.right = static_cast<float>(pictureX + w) / fw;
    frame.top = 1.0f - static_cast<float>(pictureY) / fh;
    frame.bottom = 1.0f - static_cast<float>(pictureY + h) / fh;
    const float pw = page && page->width > 0 ? static_cast<float>(page->width) : 1.0f;
    const float ph = page && page->height > 0 ? static_cast<float>(page->height) : 1.0f;
    frame.u0 = static_cast<float>(x) / pw;
    frame.v0 = static_cast<float>(y) / ph;
    frame.u1 = static_cast<float>(x + w) / pw;
    frame.v1 = static_cast<float>(y + h) / ph;
}

struct TextureCache::Impl {
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
    AtlasPages atlas;
    std::set<std::string> failed;       // names already reported, so each is logged once
    std::set<std::string> made;         // added from pixels; they do not depend on the asset source
    std::uint64_t generation = 0;       // of the file source the entries came from
    std::set<std::string> undecodable;  // pages whose decode failed after they were handed out
    std::unique_ptr<PictureDecoder> worker;  // started on first use
    bool decodingAhead = false;
    int pagesDecoded = 0;
    std::uint64_t pageFallbacks = 0;

    PictureDecoder& decoder() {
        if (!worker) worker = std::make_unique<PictureDecoder>();
        return *worker;
    }
    // Where pages made now have their decodes queued: the worker when decoding ahead.
    PictureDecoder* aheadDecoder() { return decodingAhead ? &decoder() : nullptr; }

    void forgetFiles() {
        std::erase_if(textures, [this](const auto& entry) { return !made.count(entry.first); });
        atlas.forget();
        undecodable.clear();
        if (worker) worker->dropAll();
        failed.clear();
    }

    std::shared_ptr<Texture> fromAtlas(const std::string& file) {
        const std::optional<AtlasEntry> entry = atlas.entry(file);
        if (!entry) return nullptr;
        std::shared_ptr<TexturePage> page = atlas.page(*entry, aheadDecoder());
        if (!page) return nullptr;
        auto texture = std::make_shared<Texture>();
        texture->file = file;
        texture->width = entry->fullWidth;
        texture->height = entry->fullHeight;
        texture->page = std::move(page);
        texture->region.opaque = entry->opaque;
        texture->place(entry->x, entry->y, entry->width, entry->height, entry->offsetX,
                       entry->offsetY);
        texture->cutCorners(entry->cuts);
        return texture;
    }

    std::shared_ptr<Texture> fromOwnFile(const std::string& file) {
        const std::optional<Bytes> bytes = fileUtils().readAsset(file);
        if (!bytes) {
            failed.insert(file);
            logEngineWarning("missing picture \"%s\"", file.c_str());
            return nullptr;
        }
        auto page = std::make_shared<TexturePage>();
        page->file = file;
        page->reloadable = true;
        std::string problem;
        ++pagesDecoded;
        if (!decodeInto(*bytes, *page, problem)) {
            failed.insert(file);
            logEngineWarning("cannot use picture: %s", problem.c_str());
            return nullptr;
        }
        auto texture = std::make_shared<Texture>();
        texture->file = file;
        texture->width = page->width;
        texture->height = page->height;
        texture->region.opaque = allOpaque(page->rgba);
        texture->page = std::move(page);
        texture->placeWhole();
        return texture;
    }

    // Every picture handed out on an atlas page that would not decode takes its own file in
    // place, so the sprites and buttons holding it draw that from the next frame on. One whose
    // own file is missing too (logged by fromOwnFile) stays on the page and is not drawn.
    void moveToOwnFiles(const TexturePage& broken) {
        for (auto& [name, texture] : textures) {
            if (texture->page.get() != &broken) continue;
            if (std::shared_ptr<Texture> own = fromOwnFile(name)) *texture = std::move(*own);
        }
        ++pageFallbacks;
    }
};

TextureCache::Impl& TextureCache::impl() {
    if (!impl_) {
        impl_ = std::make_shared<Impl>();
#if defined(__GLIBC__)
        // Decoded pages are large (16 MiB for an atlas page) and live only until they are
        // uploaded. glibc raises its mmap threshold when such a block is freed and from then on
        // keeps them in the heap, where freeing returns nothing; a fixed threshold keeps them
        // mapped, so a page given back is memory given back.
        static const bool fixed = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
        (void)fixed;
#endif
    }
    // Pictures from another asset source are not the ones asked for now.
    if (impl_->generation != fileUtils().generation()) {
        impl_->forgetFiles();
        impl_->generation = fileUtils().generation();
    }
    return *impl_;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    Impl& state = impl();
    if (auto it = state.textures.find(file); it != state.textures.end()) return it->second;
    if (state.failed.count(file)) return nullptr;
    std::shared_ptr<Texture> texture = state.fromAtlas(file);
    if (!texture) texture = state.fromOwnFile(file);
    if (texture) state.textures[file] = texture;
    return texture;
}

std::shared_ptr<Texture> TextureCache::add(const std::string& name, int width, int height,
                                           std::vector<std::uint8_t> rgba) {
    const std::size_t expected =
        width > 0 && height > 0 ? static_cast<std::size_t>(width) * height * 4 : 0;
    if (expected == 0 || rgba.size() != expected) {
        logEngineWarning("texture \"%s\": %d x %d needs %zu bytes, got %zu", name.c_str(), width,
                         height, expected, rgba.size());
        return nullptr;
    }
    Impl& state = impl();
    auto page = std::make_shared<TexturePage>();
    page->file = name;
    page->width = width;
    page->height = height;
    premultiplyAlpha(rgba.data(), rgba.size());
    page->rgba = std::move(rgba);
    auto texture = std::make_shared<Texture>();
    texture->file = name;
    texture->width = width;
    texture->height = height;
    texture->region.opaque = allOpaque(page->rgba);
    texture->page = std::move(page);
    texture->placeWhole();
    state.textures[name] = texture;
    state.failed.erase(name);
    state.made.insert(name);
    return texture;
}

bool TextureCache::loadPixels(const TexturePage& page) {
    if (!page.rgba.empty()) return true;
    Impl& state = impl();
    if (!page.reloadable || state.undecodable.count(page.file)) return false;
    std::optional<PictureDecodeResult> decoded = state.decoder().take(page.file);
    if (!decoded) {
        // Released after an upload, or never queued: decode it again from the asset.
        const std::optional<Bytes> bytes = fileUtils().readAsset(page.file);
        decoded = bytes ? decodePicture(*bytes, page.file)
                        : PictureDecodeResult{std::nullopt, page.file + " is missing"};
    }
    ++state.pagesDecoded;
    std::string problem = decoded->error;
    if (decoded->ok() &&
        (decoded->picture->width != page.width || decoded->picture->height != page.height)) {
        problem = page.file + " is no longer the size it was";
    }
    if (!problem.empty() || !decoded->ok()) {
        state.undecodable.insert(page.file);
        if (state.atlas.markUndecodable(page, problem))
            state.moveToOwnFiles(page);
        else
            logEngineWarning("cannot use picture: %s; it is not drawn", problem.c_str());
        return false;
    }
    page.rgba = std::move(decoded->picture->rgba);
    return true;
}

void TextureCache::releasePixels(const TexturePage& page) {
    if (page.reloadable) page.rgba.clear();
}

void TextureCache::releaseUnused() {
    if (!impl_) return;
    Impl& state = *impl_;
    // Pictures first: each holds its page.
    std::erase_if(state.textures, [&](const auto& entry) {
        return entry.second.use_count() == 1 && !state.made.count(entry.first);
    });
    state.atlas.releaseUnused(state.worker.get());
}

void TextureCache::setDecodeAhead(bool on) { impl().decodingAhead = on; }
bool TextureCache::decodingAhead() const { return impl_ && impl_->decodingAhead; }

bool TextureCache::pixelsReady(const TexturePage& page) {
    if (!page.rgba.empty() || !page.reloadable) return true;
    Impl& state = impl();
    if (state.undecodable.count(page.file)) return true;  // nothing to wait for
    PictureDecoder& decoder = state.decoder();
    if (decoder.isDone(page.file)) return true;
    if (!decoder.has(page.file)) {
        std::optional<Bytes> bytes = fileUtils().readAsset(page.file);
        if (!bytes) return true;  // loadPixels reports it
        decoder.queue(page.file, std::move(*bytes));
    }
    return false;
}

void TextureCache::decodeAhead() {
    if (impl_ && impl_->worker) impl_->worker->decodeSome();
}

std::size_t TextureCache::pixelBytes() const {
    if (!impl_) return 0;
    std::set<const TexturePage*> seen;
    std::size_t bytes = 0;
    auto count = [&](const TexturePage* page) {
        if (page && seen.insert(page).second) bytes += page->rgba.size();
    };
    for (const auto& entry : impl_->atlas.pages()) count(entry.second.get());
    for (const auto& entry : impl_->textures) count(entry.second->page.get());
    return bytes;
}

int TextureCache::pagesDecoded() const { return impl_ ? impl_->pagesDecoded : 0; }
std::uint64_t TextureCache::pageFallbacks() const { return impl_ ? impl_->pageFallbacks : 0; }

std::optional<AtlasEntry> TextureCache::atlasEntry(const std::string& file) {
    return impl().atlas.entry(file);
}

std::vector<std::shared_ptr<TexturePage>> TextureCache::pagesOf(const std::string& group) {
    Impl& state = impl();
    return state.atlas.pagesOf(group, state.aheadDecoder());
}

void TextureCache::useAtlases(bool on) {
    Impl& state = impl();
    if (state.atlas.enabled() == on) return;
    state.atlas.setEnabled(on);
    state.forgetFiles();
}

void TextureCache::clear() {
    if (!impl_) return;
    impl_->made.clear();
    impl_->forgetFiles();
    impl_->textures.clear();
    impl_->pagesDecoded = 0;
}

std::size_t TextureCache::size() const { return impl_ ? impl_->textures.size() : 0; }

TextureCache& textureCache() {
    static TextureCache cache;
    return cache;
}

}  // namespace engine
