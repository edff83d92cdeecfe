// Executing a DrawList with GLES2: one vertex upload per frame, one draw call per quad batch, the
// attributes pointed once per frame (per 16384 quads) and batches reached by index offset.
#include "engine/render/gles2/gles2_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/gles2/frame_capture.h"

namespace engine {
namespace {

// 16-bit indices (all WebGL 1 guarantees) reach 65536 vertices: longer batches go out in parts.
constexpr std::size_t kQuadsPerCall = 65536 / 4;

// A design-unit edge to a pixel edge under the stretch; rounding keeps abutting clips abutting.
int toPixels(float design, float scale) { return static_cast<int>(std::lround(design * scale)); }

void keepDriverMemory() {
#if defined(__GLIBC__)
    // Software GL (Mesa's llvmpipe) allocates its working memory for every frame and frees it
    // when the frame is done; glibc gives freed heap above 128 KiB back to the system at once, so
    // the next frame faults every page in again (a third of the frame's CPU at 10k quads). Keep
    // up to this much freed heap for reuse; blocks big enough to be mapped on their own (decoded
    // pictures) are still returned when freed.
    static const bool kept = mallopt(M_TRIM_THRESHOLD, 32 << 20) == 1;
    (void)kept;
#endif
}

}  // namespace

std::unique_ptr<Gles2Renderer> Gles2Renderer::create() {
    keepDriverMemory();
    std::unique_ptr<Gles2Renderer> renderer(new Gles2Renderer());
    if (!renderer->init()) return nullptr;
    return renderer;
}

bool Gles2Renderer::init() {
    if (!program_.build()) return false;
    textures_.init();

    std::vector<GLushort> indices(kQuadsPerCall * 6);
    for (std::size_t q = 0; q < kQuadsPerCall; ++q) {
        const auto v = static_cast<GLushort>(q * 4);
        const GLushort quad[6] = {v, static_cast<GLushort>(v + 1), static_cast<GLushort>(v + 2),
                                  v, static_cast<GLushort>(v + 2), static_cast<GLushort>(v + 3)};
        for (std::size_t i = 0; i < 6; ++i) indices[q * 6 + i] = quad[i];
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    if (glGetError() != GL_NO_ERROR) {
        logEngineWarning("GLES2: could not make the renderer's buffers");
        return false;
    }
    return true;
}

Gles2Renderer::~Gles2Renderer() {
    if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_ != 0) glDeleteBuffers(1, &indexBuffer_);
}

void Gles2Renderer::setTarget(GLuint framebuffer, int widthPixels, int heightPixels) {
    if (framebuffer != framebuffer_ || widthPixels != width_ || heightPixels != height_) {
        frameDrawn_ = false;  // whatever was read back before belongs to the old target
    }
    framebuffer_ = framebuffer;
    width_ = widthPixels > 0 ? widthPixels : 0;
    height_ = heightPixels > 0 ? heightPixels : 0;
    viewport_ = {0, 0, width_, height_};
}

void Gles2Renderer::setViewport(int x, int y, int widthPixels, int heightPixels) {
    Area area;
    area.x = std::clamp(x, 0, width_);
    area.y = std::clamp(y, 0, height_);
    area.width = std::clamp(widthPixels, 0, width_ - area.x);
    area.height = std::clamp(heightPixels, 0, height_ - area.y);
    if (area.x != viewport_.x || area.y != viewport_.y || area.width != viewport_.width ||
        area.height != viewport_.height) {
        frameDrawn_ = false;
    }
    viewport_ = area;
}

void Gles2Renderer::setViewport(const Rect& pixels) {
    setViewport(static_cast<int>(std::lround(pixels.minX())),
                static_cast<int>(std::lround(pixels.minY())),
                static_cast<int>(std::lround(pixels.size.width)),
                static_cast<int>(std::lround(pixels.size.height)));
}

void Gles2Renderer::drawFrame(const DrawList& list, Size designSize) {
    frameDrawn_ = false;
    drawCalls_ = 0;
    textureBinds_ = 0;
    if (width_ <= 0 || height_ <= 0) return;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The whole target is cleared and drawn on: the design area maps onto the viewport, and what
    // lies around it in design units (a scene's surround) onto the rest of the target.
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // mirrored sprites (negative scale) turn their quads around
    glClearColor(clear_.r / 255.0f, clear_.g / 255.0f, clear_.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    frameDrawn_ = true;

    const std::vector<Vertex>& vertices = list.vertices();
    if (designSize.width <= 0 || designSize.height <= 0 || vertices.empty()) return;

    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    const float area[4] = {viewport_.x / w, viewport_.y / h, viewport_.width / w,
                           viewport_.height / h};
    program_.use(designSize.width, designSize.height, area);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const std::size_t bytes = vertices.size() * sizeof(Vertex);
    if (bytes > vertexBufferBytes_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices.data(),
                     GL_STREAM_DRAW);
        vertexBufferBytes_ = bytes;
    } else {
        // Orphan the old storage so the driver need not wait for the previous frame's draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBufferBytes_), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(gles2::kPositionSlot);
    glEnableVertexAttribArray(gles2::kTexCoordSlot);
    glEnableVertexAttribArray(gles2::kColorSlot);
    glActiveTexture(GL_TEXTURE0);

    clips_.clear();
    chunk_ = kNoChunk;
    boundPage_ = kNoPage;
    blendState_ = BlendState::Unset;
    const std::size_t vertexCount = vertices.size();
    for (const DrawBatch& batch : list.batches()) {
        switch (batch.kind) {
            case DrawBatch::Kind::PushClip:
                clips_.push_back(batch.clip);
                applyClip(&clips_.back(), designSize);
                break;
            case DrawBatch::Kind::PopClip:
                if (!clips_.empty()) clips_.pop_back();
                applyClip(clips_.empty() ? nullptr : &clips_.back(), designSize);
                break;
            case DrawBatch::Kind::Quads: {
                if (batch.quadCount == 0 || batch.firstVertex >= vertexCount) break;
                const std::size_t quads =
                    std::min(batch.quadCount, (vertexCount - batch.firstVertex) / 4);
                const GLuint texture = textures_.nameFor(batch.page);
                if (texture == 0) break;
                setBlend(batch);
                if (boundPage_ != texture) {
                    glBindTexture(GL_TEXTURE_2D, texture);
                    boundPage_ = texture;
                    ++textureBinds_;
                }
                drawQuads(batch.firstVertex / 4, quads);
                break;
            }
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisableVertexAttribArray(gles2::kPositionSlot);
    glDisableVertexAttribArray(gles2::kTexCoordSlot);
    glDisableVertexAttribArray(gles2::kColorSlot);
}

void Gles2Renderer::setBlend(const DrawBatch& batch) {
    const BlendState wanted = batch.opaque                         ? BlendState::Off
                              : batch.blend == BlendMode::Additive ? BlendState::Additive
                                                                   : BlendState::Alpha;
    if (wanted == blendState_) return;
    if (wanted == BlendState::Off) {
        glDisable(GL_BLEND);
    } else {
        if (blendState_ == BlendState::Off || blendState_ == BlendState::Unset) glEnable(GL_BLEND);
        if (wanted == BlendState::Additive) {
            // Light adds to what is there; the frame's alpha is left as it was.
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    blendState_ = wanted;
}

void Gles2Renderer::pointAttributes(std::size_t chunk) {
    // 16-bit indices reach one chunk of quads; the attributes start at the chunk's first vertex.
    const std::size_t base = chunk * kQuadsPerCall * 4 * sizeof(Vertex);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto at = [base](std::size_t member) { return reinterpret_cast<const void*>(base + member); };
    glVertexAttribPointer(gles2::kPositionSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Vertex, x)));
    glVertexAttribPointer(gles2::kTexCoordSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Vertex, u)));
    glVertexAttribPointer(gles2::kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(Vertex, color)));
    chunk_ = chunk;
}

void Gles2Renderer::drawQuads(std::size_t firstQuad, std::size_t quadCount) {
    std::size_t quad = firstQuad;
    const std::size_t end = firstQuad + quadCount;
    while (quad < end) {
        const std::size_t chunk = quad / kQuadsPerCall;
        if (chunk != chunk_) pointAttributes(chunk);
        const std::size_t chunkEnd = std::min(end, (chunk + 1) * kQuadsPerCall);
        const std::size_t inChunk = quad - chunk * kQuadsPerCall;
        const auto offset = reinterpret_cast<const void*>(inChunk * 6 * sizeof(GLushort));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((chunkEnd - quad) * 6), GL_UNSIGNED_SHORT,
                       offset);
        ++drawCalls_;
        quad = chunkEnd;
    }
}

void Gles2Renderer::applyClip(const Rect* designClip, Size designSize) {
    if (designClip == nullptr) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const float sx = static_cast<float>(viewport_.width) / designSize.width;
    const float sy = static_cast<float>(viewport_.height) / designSize.height;
    const int x0 = viewport_.x + toPixels(designClip->minX(), sx);
    const int y0 = viewport_.y + toPixels(designClip->minY(), sy);
    const int x1 = viewport_.x + toPixels(designClip->maxX(), sx);
    const int y1 = viewport_.y + toPixels(designClip->maxY(), sy);
    glEnable(GL_SCISSOR_TEST);
    // GL's window origin is bottom-left like the design space, so y needs no flip.
    glScissor(x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0);
}

bool Gles2Renderer::preparePages(const std::vector<const TexturePage*>& pages) {
    // Strips go up until this frame has spent its share; a texture's first step (making its
    // storage) may alone take more, so it is never followed by another in the same frame.
    using Clock = std::chrono::steady_clock;
    constexpr auto kBudget = std::chrono::milliseconds(4);
    const auto start = Clock::now();
    bool ready = true;
    for (const TexturePage* page : pages) {
        while (!textures_.isUploaded(page)) {
            ready = false;
            if (Clock::now() - start >= kBudget || !textures_.uploadStep(page)) break;
        }
    }
    return ready;
}

void Gles2Renderer::finish() const { glFinish(); }

std::vector<std::uint8_t> Gles2Renderer::readPixels() const {
    if (!frameDrawn_) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return gles2::readFramePixels(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
}

bool Gles2Renderer::captureLastFrame(const std::string& path) {
    const std::vector<std::uint8_t> pixels = readPixels();
    std::string why = "no frame to read back";
    if (!pixels.empty() &&
        gles2::writeOpaquePng(path, viewport_.width, viewport_.height, pixels, &why))
        return true;
    // The game's own line for a failed capture says only that it failed; this one says why.
    logEngineWarning("cannot capture \"%s\": %s", path.c_str(), why.c_str());
    return false;
}

}  // namespace engine
