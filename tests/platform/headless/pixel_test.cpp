// Pictures through the offscreen GLES2 renderer: the design area stretched over the device frame,
// and a captured file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "fake_app.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/offscreen_renderer.h"

namespace {

using headless::OffscreenRenderer;

// This process's resident memory in bytes (Linux).
long residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The pixel at (x, y) counted from the top-left corner of the frame, RGBA.
std::array<int, 4> pixel(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

TEST(HeadlessPixels, TheDesignAreaIsStretchedOverTheFrame) {
    std::string why;
    auto renderer = OffscreenRenderer::create({384, 256}, &why);
    if (!renderer) GTEST_SKIP() << "no offscreen GL here: " << why;
    headless::HeadlessHost host({.frame = {384, 256}, .renderer = renderer.get()});
    host.runScene(fake::FakeScreen::createScene());
    host.frames(1);

    const auto rgba = renderer->readPixels();
    ASSERT_EQ(rgba.size(), 384u * 256u * 4u);
    // Design (600, 100) lands at x = 600 / 2, y = 256 - 100 / 4 counted from the top.
    EXPECT_EQ(pixel(rgba, 384, 300, 231), (std::array<int, 4>{200, 200, 200, 255}));
    EXPECT_EQ(pixel(rgba, 384, 10, 10), (std::array<int, 4>{40, 40, 40, 255}));
    // The button's 80 x 40 design box is 40 x 10 pixels.
    EXPECT_EQ(pixel(rgba, 384, 281, 231)[0], 200);
    EXPECT_EQ(pixel(rgba, 384, 278, 231)[0], 40);
}

TEST(HeadlessPixels, CaptureWritesAnOpaquePngOfTheFrame) {
    std::string why;
    auto renderer = OffscreenRenderer::create({96, 128}, &why);
    if (!renderer) GTEST_SKIP() << "no offscreen GL here: " << why;
    headless::HeadlessHost host({.frame = {96, 128}, .renderer = renderer.get()});
    host.runScene(fake::FakeScreen::createScene());
    const double before = host.time();
    const std::string file = host.writablePath() + "frame.png";
    ASSERT_TRUE(host.capture(file, &why)) << why;
    EXPECT_EQ(host.time(), before);  // a capture takes no game time

    std::ifstream in(file, std::ios::binary);
    std::string header(24, '\0');
    in.read(header.data(), 24);
    EXPECT_EQ(header.substr(1, 3), "PNG");
    auto big = [&](int at) {
        return (static_cast<unsigned char>(header[at]) << 24) |
               (static_cast<unsigned char>(header[at + 1]) << 16) |
               (static_cast<unsigned char>(header[at + 2]) << 8) |
               static_cast<unsigned char>(header[at + 3]);
    };
    EXPECT_EQ(big(16), 96);   // width
    EXPECT_EQ(big(20), 128);  // height

    EXPECT_FALSE(host.capture(host.writablePath() + "no/such/folder/x.png", &why));
    EXPECT_NE(why.find("does not exist"), std::string::npos) << why;
}

TEST(HeadlessPixels, DrawingEveryFrameForTenThousandFramesKeepsMemoryFlat) {
    // Frames that are drawn but never finished (no swap offscreen) used to pile up inside the
    // driver, about 0.1 MB each at full size.
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "AddressSanitizer keeps freed memory in quarantine: resident size tells nothing";
#endif
    std::string why;
    auto renderer = OffscreenRenderer::create({96, 128}, &why);
    if (!renderer) GTEST_SKIP() << "no offscreen GL here: " << why;
    headless::HeadlessHost host({.frame = {96, 128}, .renderer = renderer.get()});
    host.runScene(fake::FakeScreen::createScene());
    host.frames(200);
    const long before = residentBytes();
    host.frames(10000);
    const long grown = residentBytes() - before;
    EXPECT_EQ(host.director().framesDrawn(), 10200u);
    EXPECT_LT(grown, 8L << 20) << "grew " << grown / 1024 << " KB over 10,000 frames";
}

}  // namespace
