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
    for (const auto& entry : names_) glDeleteTextures(1, &entry.second);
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
    if (page == nullptr) return white_;
    auto known = names_.find(page);
    if (known != names_.end() && page->backendHandle == known->second) return known->second;
    // Unknown here, or re-pointed by another context: (re)upload into our own name.
    GLuint name = upload(*page, known != names_.end() ? known->second : 0);
    if (name == 0) return 0;
    names_[page] = name;
    page->backendHandle = name;
    return name;
}

GLuint TextureStore::upload(const TexturePage& texture, GLuint reuse) {
    const std::size_t bytes = static_cast<std::size_t>(texture.width > 0 ? texture.width : 0) *
                              static_cast<std::size_t>(texture.height > 0 ? texture.height : 0) * 4;
    const char* problem = nullptr;
    if (!texture.valid()) {
        problem = "has no pixels";
    } else if (texture.rgba.size() < bytes) {
        problem = "has fewer pixel bytes than its size needs";
    } else if (maxSize_ > 0 && (texture.width > maxSize_ || texture.height > maxSize_)) {
        problem = "is larger than the GPU's largest texture";
    }
    if (problem != nullptr) {
        if (reported_.insert(texture.file).second) {
            logEngineWarning("GLES2: picture '%s' (%dx%d) %s; not drawn", texture.file.c_str(),
                             texture.width, texture.height, problem);
        }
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
