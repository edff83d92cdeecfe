// GL textures for the engine's texture pages (atlas pages, pictures of their own), uploaded the
// first time a frame needs them.
//
// The GL name is kept in TexturePage::backendHandle. The store also remembers which names it made
// for which page, so a handle written by another context (tests make several) is never trusted.
#pragma once

#include <GLES2/gl2.h>

#include <set>
#include <string>
#include <unordered_map>

namespace engine {
struct TexturePage;
}

namespace engine::gles2 {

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
    std::size_t uploadedCount() const { return names_.size(); }

  private:
    GLuint upload(const TexturePage& page, GLuint reuse);

    GLuint white_ = 0;
    GLint maxSize_ = 0;
    std::unordered_map<const TexturePage*, GLuint> names_;
    std::set<std::string> reported_;
};

}  // namespace engine::gles2
