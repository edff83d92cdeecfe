// Lazy texture uploads of the (premultiplied) pictures.
#include "engine/render/gles2/gles2_texture_store.h"

#include "engine/base/log.h"
#include "engine/node/texture.h"

namespace engine::gles2 {
namespace {

void setSampling() {
    // Pictures are any size: GLES2 allows non-power-of-two only without mipmaps and with clamping.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

TextureStore::~TextureStore() {
    // The textures themselves may be gone by now: only our names are touched. A handle left in a
    // live texture is harmless, as no other store trusts a name it did not make.
    for (const auto& entry : names_) glDeleteTextures(1, &entry.second.name);
    if (white_ != 0) glDeleteTextures(1, &white_);
}

void TextureStore::init() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    setSampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

GLuint TextureStore::nameFor(const TexturePage* page) {
    if (TexturePage::destroyedCount() != pagesDestroyedSeen_) forgetDeadPages();
    if (page == nullptr) return white_;
    auto known = names_.find(page);
    if (known != names_.end() && page->backendHandle == known->second.name)
        return known->second.name;
    // Unknown here, or re-pointed by another context: (re)upload into our own name.
    const GLuint reuse = known != names_.end() ? known->second.name : 0;
    if (refused_.count(page->file) || !fits(*page) || !textureCache().loadPixels(*page)) {
        if (reuse != 0) glDeleteTextures(1, &reuse);
        if (known != names_.end()) names_.erase(known);
        return 0;
    }
    GLuint name = upload(*page, reuse);
    // The GL copy is what gets drawn from now on; the decoded pixels can go.
    textureCache().releasePixels(*page);
    if (name == 0) {
        if (known != names_.end()) names_.erase(known);
        return 0;
    }
    Uploaded& entry = names_[page];
    entry.name = name;
    entry.page = page->weak_from_this();
    entry.shared = !entry.page.expired();
    page->backendHandle = name;
    return name;
}

void TextureStore::forgetDeadPages() {
    pagesDestroyedSeen_ = TexturePage::destroyedCount();
    std::erase_if(names_, [](auto& entry) {
        if (!entry.second.shared || !entry.second.page.expired()) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

bool TextureStore::fits(const TexturePage& page) {
    const char* problem = nullptr;
    if (!page.valid()) {
        problem = "has no pixels";
    } else if (maxSize_ > 0 && (page.width > maxSize_ || page.height > maxSize_)) {
        problem = "is larger than the GPU's largest texture";
    }
    if (problem == nullptr) return true;
    refuse(page, problem);
    return false;
}

void TextureStore::refuse(const TexturePage& page, const char* problem) {
    // Refused once, refused for good: its pixels are not decoded again every frame.
    if (refused_.insert(page.file).second) {
        logEngineWarning("GLES2: picture '%s' (%dx%d) %s; not drawn", page.file.c_str(), page.width,
                         page.height, problem);
    }
}

GLuint TextureStore::upload(const TexturePage& texture, GLuint reuse) {
    const std::size_t bytes =
        static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
    if (texture.rgba.size() < bytes) {
        refuse(texture, "has fewer pixel bytes than its size needs");
        return 0;
    }
    GLuint name = reuse;
    if (name == 0) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    setSampling();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows arrive top row first and v = 0 is the top row, so they go up unflipped. They are
    // premultiplied already, so the picture's own bytes go up without a copy.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.rgba.data());
    return name;
}

}  // namespace engine::gles2
