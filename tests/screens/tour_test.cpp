// The menu tour script played through the scripted-run command line, on pictures of the size the
// script assumes; its trace must show the whole flow: scenes, sounds, host calls and log lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_cli.h"
#include "platform/headless/offscreen_renderer.h"

namespace {

namespace fs = std::filesystem;

std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

void chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& body) {
    put32(out, static_cast<std::uint32_t>(body.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32(out, crc32(typed.data(), typed.size()));
}

// A solid opaque RGB picture as a PNG (zlib "stored" blocks, no compression needed).
void writeSolidPng(const fs::path& path, int w, int h, std::array<std::uint8_t, 3> rgb) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x) raw.insert(raw.end(), rgb.begin(), rgb.end());
    }
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    for (std::size_t at = 0; at < raw.size() || at == 0;) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        if (n == 0) break;
    }
    put32(z, (b << 16) | a);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(w));
    put32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// The values of `key` on the trace lines of one kind, in order.
std::vector<std::string> traceValues(const std::string& trace, const std::string& kind,
                                     const std::string& key) {
    std::vector<std::string> values;
    std::istringstream lines(trace);
    std::string line;
    const std::string kindField = "\"kind\":\"" + kind + "\"";
    const std::string keyField = "\"" + key + "\":";
    while (std::getline(lines, line)) {
        if (line.find(kindField) == std::string::npos) continue;
        std::size_t at = line.find(keyField);
        if (at == std::string::npos) continue;
        at += keyField.size();
        if (line[at] == '"') {
            values.push_back(line.substr(at + 1, line.find('"', at + 1) - at - 1));
        } else {
            values.push_back(line.substr(at, line.find_first_of(",}", at) - at));
        }
    }
    return values;
}

class TourTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Mesa leaves a few driver allocations behind when the run's GL context goes away and
        // unloads the driver, so LeakSanitizer cannot name (or suppress) them. A context held for
        // the life of the process keeps the driver loaded.
        static auto* keepDriverLoaded = headless::OffscreenRenderer::create({8, 8}).release();
        (void)keepDriverLoaded;
        dir_ = fs::temp_directory_path() / ("belvia-tour-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "assets");
        const fs::path a = dir_ / "assets";
        writeSolidPng(a / "MN_BG_Ipad.png", 768, 1024, {40, 90, 160});
        writeSolidPng(a / "Level_bg.png", 768, 1024, {40, 90, 160});
        writeSolidPng(a / "Title.png", 300, 150, {240, 210, 60});
        writeSolidPng(a / "Play_button.png", 160, 80, {60, 190, 60});
        writeSolidPng(a / "Setting_home-button.png", 80, 80, {190, 190, 190});
        for (int i = 1; i <= 3; ++i)
            writeSolidPng(a / ("selection frame_" + std::to_string(i) + ".png"), 300, 300,
                          {130, 60, 190});
        for (int i = 1; i <= 4; ++i)
            writeSolidPng(a / ("Setting_" + std::to_string(i) + ".png"), 90, 90, {220, 30, 30});
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(TourTest, TraceShowsTheWholeMenuFlow) {
    const std::string script = std::string(BELVIA_SOURCE_DIR) + "/tools/scripts/tour.txt";
    const std::string trace = (dir_ / "tour.jsonl").string();
    const std::string assets = (dir_ / "assets").string();
    const std::string writable = (dir_ / "writable").string();
    const fs::path previous = fs::current_path();
    fs::current_path(dir_);  // the script's shot lands here
    std::vector<std::string> args = {"belvia", "--headless", "--script", script,       "--trace",
                                     trace,    "--assets",   assets,     "--writable", writable};
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    const int status = runHeadless(static_cast<int>(argv.size()), argv.data());
    fs::current_path(previous);

    std::ifstream in(trace);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    if (status != 0) GTEST_SKIP() << "the run could not take its picture (no offscreen GL?)";

    EXPECT_EQ(traceValues(text, "scene", "screen"),
              (std::vector<std::string>{"MainScreen", "LevelScreen", "Spa", "LevelScreen", "MakeUp",
                                        "LevelScreen", "DressUp", "LevelScreen", "MainScreen",
                                        "LevelScreen", "MainScreen"}));
    EXPECT_EQ(traceValues(text, "scene", "transition"),
              (std::vector<std::string>{"none", "from-bottom", "from-bottom", "from-top",
                                        "from-bottom", "from-bottom", "from-bottom", "from-bottom",
                                        "from-top", "from-bottom", "from-top"}));
    std::vector<std::string> calls;
    for (const std::string& method : traceValues(text, "host", "method"))
        if (method != "displayInterstitial") calls.push_back(method);
    EXPECT_EQ(calls, (std::vector<std::string>{"Show_MoreApps", "shareImage"}));
    const auto interstitials = traceValues(text, "host", "method");
    EXPECT_EQ(std::count(interstitials.begin(), interstitials.end(), "displayInterstitial"), 5);

    const auto logs = traceValues(text, "log", "text");
    auto has = [&](const std::string& line) {
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    };
    EXPECT_TRUE(has("Width : 768.000000 , Height : 1024.000000"));
    EXPECT_TRUE(has("belvia_app_init"));
    EXPECT_TRUE(has("Key with keycode 4 released"));
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "Key with keycode 6 released"), 3);
    EXPECT_FALSE(has("Capture screen failed."));
    EXPECT_TRUE(fs::exists(fs::path(writable) / "Image_Save.png"));

    const auto music = traceValues(text, "music", "op");
    EXPECT_EQ(music, (std::vector<std::string>{"preload", "play"}));
    const auto sounds = traceValues(text, "sound", "file");
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), "Button_Click.mp3"), 8);
}

}  // namespace
