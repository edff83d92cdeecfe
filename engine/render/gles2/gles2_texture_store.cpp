// Texture uploads of the (premultiplied) pages: whole when a frame needs one, or a strip at a
// time ahead of need.
#include "engine/render/gles2/gles2_texture_store.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "engine/base/log.h"
#include "engine/pictures/texture.h"

namespace engine::gles2 {
namespace {

void setSampling() {
    // Pictures are any size: GLES2 allows non-power-of-two only without mipmaps and with clamping.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// About what llvmpipe uploads in 5 ms: a strip of a big page per preparing step.
constexpr std::size_t kStepBytes = 4u << 20;
// Textures of pages that went, kept to take the next page of the same size: making a texture's
// storage costs far more than filling it (some 25 ms for a 2048 x 2048 page on llvmpipe).
constexpr std::size_t kMaxSpares = 2;

}  // namespace

TextureStore::~TextureStore() {
    // The textures themselves may be gone by now: only our names are touched. A handle left in a
    // live texture is harmless, as no other store trusts a name it did not make.
    for (const auto& entry : names_) glDeleteTextures(1, &entry.second.name);
    for (const Spare& spare : spares_) glDeleteTextures(1, &spare.name);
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
    if (isUploaded(page)) {
        auto known = names_.find(page);
        return known != names_.end() ? known->second.name : 0;
    }
    // Unknown here, half uploaded, or re-pointed by another context: upload the rest now.
    Uploaded* entry = prepareEntry(*page);
    if (entry == nullptr) return 0;
    uploadRows(*entry, *page, page->height);
    return finishIfComplete(*entry, *page) ? entry->name : 0;
}

bool TextureStore::isUploaded(const TexturePage* page) const {
    if (page == nullptr || refused_.count(page->file)) return true;  // nothing more to do
    auto known = names_.find(page);
    return known != names_.end() && known->second.rowsDone >= page->height &&
           page->backendHandle == known->second.name;
}

bool TextureStore::uploadStep(const TexturePage* page) {
    if (TexturePage::destroyedCount() != pagesDestroyedSeen_) forgetDeadPages();
    if (isUploaded(page) || !textureCache().pixelsReady(*page)) return false;
    Uploaded* entry = prepareEntry(*page);
    if (entry == nullptr) return true;
    const std::size_t rowBytes = static_cast<std::size_t>(page->width) * 4;
    uploadRows(*entry, *page, static_cast<int>(std::max<std::size_t>(1, kStepBytes / rowBytes)));
    finishIfComplete(*entry, *page);
    return true;
}

TextureStore::Uploaded* TextureStore::prepareEntry(const TexturePage& page) {
    auto known = names_.find(&page);
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = !refused_.count(page.file) && fits(page) && textureCache().loadPixels(page);
    costs_.pixelsMs += millisSince(start);
    if (!loaded) {
        if (known != names_.end()) {
            glDeleteTextures(1, &known->second.name);
            names_.erase(known);
        }
        return nullptr;
    }
    const std::size_t bytes = static_cast<std::size_t>(page.width) * page.height * 4;
    if (page.rgba.size() < bytes) {
        refuse(page, "has fewer pixel bytes than its size needs");
        return prepareEntry(page);  // now refused: drops what there was
    }
    Uploaded& entry = names_[&page];
    if (entry.name == 0) {
        entry.rowsDone = 0;
        entry.sized = false;
        auto spare = std::find_if(spares_.begin(), spares_.end(), [&](const Spare& s) {
            return s.width == page.width && s.height == page.height;
        });
        if (spare != spares_.end()) {
            entry.name = spare->name;
            entry.sized = true;
            spares_.erase(spare);
        } else {
            glGenTextures(1, &entry.name);
        }
    } else if (entry.rowsDone >= page.height) {
        entry.rowsDone = 0;  // complete once, but another context's since: again from the top
    }
    entry.width = page.width;
    entry.height = page.height;
    entry.page = page.weak_from_this();
    entry.shared = !entry.page.expired();
    return &entry;
}

void TextureStore::uploadRows(Uploaded& entry, const TexturePage& page, int rows) {
    const auto start = std::chrono::steady_clock::now();
    sendRows(entry, page, rows);
    costs_.glMs += millisSince(start);
    ++costs_.steps;
}

void TextureStore::sendRows(Uploaded& entry, const TexturePage& page, int rows) {
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows arrive top row first and v = 0 is the top row, so they go up unflipped. They are
    // premultiplied already, so the page's own bytes go up without a copy.
    if (entry.rowsDone == 0 && !entry.sized) {
        setSampling();
        entry.sized = true;
        const bool whole = rows >= page.height;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, page.width, page.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, whole ? page.rgba.data() : nullptr);
        if (whole) {
            entry.rowsDone = page.height;
            return;
        }
    }
    const int count = std::min(rows, page.height - entry.rowsDone);
    const std::size_t offset = static_cast<std::size_t>(entry.rowsDone) * page.width * 4;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, entry.rowsDone, page.width, count, GL_RGBA,
                    GL_UNSIGNED_BYTE, page.rgba.data() + offset);
    entry.rowsDone += count;
}

bool TextureStore::finishIfComplete(Uploaded& entry, const TexturePage& page) {
    if (entry.rowsDone < page.height) return false;
    page.backendHandle = entry.name;
    // The GL copy is what gets drawn from now on; the decoded pixels can go.
    textureCache().releasePixels(page);
    return true;
}

void TextureStore::forgetDeadPages() {
    pagesDestroyedSeen_ = TexturePage::destroyedCount();
    std::erase_if(names_, [this](auto& entry) {
        const Uploaded& dead = entry.second;
        if (!dead.shared || !dead.page.expired()) return false;
        if (dead.sized && spares_.size() < kMaxSpares)
            spares_.push_back({dead.name, dead.width, dead.height});
        else
            glDeleteTextures(1, &dead.name);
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

}  // namespace engine::gles2
