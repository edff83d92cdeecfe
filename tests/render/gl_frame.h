// Test fixture: an offscreen GLES2 frame of half the design size (so every test also checks the
// exact-fit stretch) with a renderer drawing into it, and pixel lookups in design units.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/math/geometry.h"
#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/render/gles2/offscreen_context.h"

namespace render_test {

constexpr engine::Size kDesign{768, 1024};

class GlFrame : public ::testing::Test {
  protected:
    static constexpr int kWidth = 384;
    static constexpr int kHeight = 512;

    void SetUp() override {
        context_ = engine::OffscreenContext::create(kWidth, kHeight);
        ASSERT_NE(context_, nullptr) << "no EGL surfaceless context (Mesa)";
        renderer_ = engine::Gles2Renderer::create();
        ASSERT_NE(renderer_, nullptr);
        renderer_->setTarget(context_->framebuffer(), kWidth, kHeight);
    }
    void TearDown() override {
        renderer_.reset();
        context_.reset();
    }

    // Draws the list and keeps the frame's pixels for the lookups below.
    void render(const engine::DrawList& list) {
        renderer_->drawFrame(list, kDesign);
        pixels_ = renderer_->readPixels();
        ASSERT_EQ(pixels_.size(), static_cast<std::size_t>(kWidth * kHeight * 4));
    }

    // The pixel that covers the design point (x, y); y up as in the game.
    engine::Color4B at(float x, float y) const {
        const int px = static_cast<int>(x * kWidth / kDesign.width);
        const int rowFromBottom = static_cast<int>(y * kHeight / kDesign.height);
        const int row = kHeight - 1 - rowFromBottom;  // pixels_ is top row first
        const std::size_t i = (static_cast<std::size_t>(row) * kWidth + px) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }

    // Pixels of the last frame that are not the background colour.
    int countNot(engine::Color4B background) const {
        int count = 0;
        for (std::size_t i = 0; i < pixels_.size(); i += 4) {
            const engine::Color4B c{pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
            if (!(c == background)) ++count;
        }
        return count;
    }

    std::unique_ptr<engine::OffscreenContext> context_;
    std::unique_ptr<engine::Gles2Renderer> renderer_;
    std::vector<std::uint8_t> pixels_;
};

// A solid axis-aligned rectangle in design units.
inline void addRect(engine::DrawList& list, const engine::Rect& r, engine::Color4B color,
                    const engine::Texture* texture = nullptr,
                    engine::BlendMode blend = engine::BlendMode::Alpha) {
    list.addSprite(texture ? &texture->region : nullptr,
                   engine::AffineTransform::translation(r.minX(), r.minY()), r.size, color, blend);
}

// Colours equal within `tolerance` per channel (blending rounds).
inline ::testing::AssertionResult near(engine::Color4B actual, engine::Color4B expected,
                                       int tolerance = 2) {
    const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b,
                      actual.a - expected.a};
    for (int v : d) {
        if (v > tolerance || v < -tolerance) {
            return ::testing::AssertionFailure()
                   << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                   << ", " << int(actual.a) << ") want (" << int(expected.r) << ", "
                   << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};

}  // namespace render_test
