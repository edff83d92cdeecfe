// Texture cache: decodes pictures once per name and shares them.
#include "engine/node/texture.h"

#include <set>
#include <unordered_map>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/node/picture_decode.h"

namespace engine {

// A name sits in textures or in failed, not both: get() records a failure only when it holds no
// texture, and add() removes an earlier one.
struct TextureCache::Impl {
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
    std::set<std::string> failed;  // names already reported, so each is logged once
    std::set<std::string> made;    // added from pixels; they do not depend on the asset source
    std::uint64_t generation = 0;  // of the file source the entries came from
};

TextureCache::Impl& TextureCache::impl() {
    // Built on first use, so clear() and size() must cope with a null impl_.
    if (!impl_) impl_ = std::make_shared<Impl>();
    // Pictures from another asset source are not the ones asked for now.
    if (impl_->generation != fileUtils().generation()) {
        // Only the cache's own reference goes; whoever still holds such a texture keeps it alive.
        std::erase_if(impl_->textures,
                      [this](const auto& entry) { return !impl_->made.count(entry.first); });
        // A name missing from the old source may exist in the new one, so it gets another try.
        impl_->failed.clear();
        impl_->generation = fileUtils().generation();
    }
    return *impl_;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    Impl& state = impl();
    if (auto it = state.textures.find(file); it != state.textures.end()) return it->second;
    // A failure sticks until the source changes, clear() runs or add() supplies the name, which
    // spares a read and a warning on each request.
    if (state.failed.count(file)) return nullptr;

    const std::optional<Bytes> bytes = fileUtils().readAsset(file);
    if (!bytes) {
        state.failed.insert(file);
        logEngineWarning("missing picture \"%s\"", file.c_str());
        return nullptr;
    }
    PictureDecodeResult decoded = decodePicture(*bytes, file);
    if (!decoded.ok()) {
        state.failed.insert(file);
        logEngineWarning("cannot use picture: %s", decoded.error.c_str());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->file = file;
    texture->width = decoded.picture->width;
    texture->height = decoded.picture->height;
    texture->rgba = std::move(decoded.picture->rgba);
    state.textures[file] = texture;
    return texture;
}

std::shared_ptr<Texture> TextureCache::add(const std::string& name, int width, int height,
                                           std::vector<std::uint8_t> rgba) {
    // The cast comes first so the product is worked out in size_t, not int: 2 x 3 pixels need 24
    // bytes. A side of zero or less gives 0, refused below even when rgba is empty too.
    const std::size_t expected =
        width > 0 && height > 0 ? static_cast<std::size_t>(width) * height * 4 : 0;
    if (expected == 0 || rgba.size() != expected) {
        logEngineWarning("texture \"%s\": %d x %d needs %zu bytes, got %zu", name.c_str(), width,
                         height, expected, rgba.size());
        return nullptr;
    }
    Impl& state = impl();
    auto texture = std::make_shared<Texture>();
    texture->file = name;
    texture->width = width;
    texture->height = height;
    premultiplyAlpha(rgba.data(), rgba.size());
    texture->rgba = std::move(rgba);
    // Replaces the cache's entry only; holders of an earlier texture of this name keep the old
    // one.
    state.textures[name] = texture;
    state.failed.erase(name);
    state.made.insert(name);
    return texture;
}

void TextureCache::clear() {
    if (!impl_) return;
    impl_->textures.clear();
    impl_->failed.clear();
    // A name left here would make a picture later read from a file under it outlive a change of
    // source.
    impl_->made.clear();
}

// Bypasses impl(), so entries from a previous source count until the next get() or add().
std::size_t TextureCache::size() const { return impl_ ? impl_->textures.size() : 0; }

TextureCache& textureCache() {
    static TextureCache cache;
    return cache;
}

}  // namespace engine
