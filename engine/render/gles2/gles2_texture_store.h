// GL textures for the engine's texture pages (atlas pages, pictures of their own), uploaded the
// first time a frame needs them.
//
// The GL name is kept in TexturePage::backendHandle. The store also remembers which names it made
// for which page, so a handle written by another context (tests make several) is never trusted.
// Pixels are asked of the texture cache just before an upload and given back right after it; the
// GL copy of a page goes once the page itself is gone (a screen that left).
#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
struct TexturePage;
}

namespace engine::gles2 {

// Where uploading went, added up since the store was made (benches read it around a frame): a
// clock read per upload step, nothing per frame.
struct UploadCosts {
    double pixelsMs = 0;  // getting the pixels: decoding on the spot, or waiting for the worker's
    double glMs = 0;      // the GL calls that make and fill textures
    int steps = 0;        // uploads (whole pages and strips)
};

class TextureStore {
  public:
    TextureStore() = default;
    // Deletes every GL texture it made; the context must still be current.
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Makes the 1x1 white texture solid quads sample; call once the context is current.
    void init();
    // The GL name to bind for a quad batch: the white texture for nullptr, 0 when the page
    // cannot be uploaded (logged once by file name; the batch is then skipped).
    GLuint nameFor(const TexturePage* page);
    // On the GPU in full for this context (or refused for good: nothing more will be done).
    bool isUploaded(const TexturePage* page) const;
    // Uploads the next strip of a page whose pixels are decoded (a few MB); false when there was
    // nothing to do yet (decode not finished) or at all.
    bool uploadStep(const TexturePage* page);
    std::size_t uploadedCount() const { return names_.size(); }
    const UploadCosts& costs() const { return costs_; }

  private:
    struct Uploaded {
        GLuint name = 0;
        int rowsDone = 0;    // the page's height once complete
        bool sized = false;  // its storage is made (glTexImage2D)
        int width = 0, height = 0;
        std::weak_ptr<const TexturePage> page;  // empty for a page not owned by a shared_ptr
        bool shared = false;
    };
    // The entry to upload into, its pixels loaded; nullptr when the page cannot be uploaded.
    Uploaded* prepareEntry(const TexturePage& page);
    // Uploads up to `rows` more rows (the first call sizes the texture).
    void uploadRows(Uploaded& entry, const TexturePage& page, int rows);
    void sendRows(Uploaded& entry, const TexturePage& page, int rows);  // uploadRows, untimed
    // Once every row is up: the page points at the name and gives its pixels back.
    bool finishIfComplete(Uploaded& entry, const TexturePage& page);
    // False (logged once) for a page no GL texture can hold.
    bool fits(const TexturePage& page);
    void refuse(const TexturePage& page, const char* problem);
    // Deletes the GL textures of pages that no longer exist.
    void forgetDeadPages();

    GLuint white_ = 0;
    GLint maxSize_ = 0;
    std::unordered_map<const TexturePage*, Uploaded> names_;
    std::uint64_t pagesDestroyedSeen_ = 0;
    std::set<std::string> refused_;  // files of pages that cannot be uploaded
    struct Spare {
        GLuint name = 0;
        int width = 0, height = 0;
    };
    std::vector<Spare> spares_;  // sized textures of pages that went, for the next of their size
    UploadCosts costs_;
};

}  // namespace engine::gles2
