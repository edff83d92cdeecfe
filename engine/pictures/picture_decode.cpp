// Picture decoding with stb_image built for PNG alone, under a per-decode allocation budget.
#include "engine/pictures/picture_decode.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The most any single decoder allocation may take during the current decode on this thread.
thread_local std::size_t allocationBudget = 0;

void* boundedMalloc(std::size_t size) {
    return size <= allocationBudget ? std::malloc(size) : nullptr;
}

void* boundedRealloc(void* old, std::size_t size) {
    return size <= allocationBudget ? std::realloc(old, size) : nullptr;
}

}  // namespace
}  // namespace engine

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MALLOC(size) engine::boundedMalloc(size)
#define STBI_REALLOC(old, size) engine::boundedRealloc(old, size)
#define STBI_FREE(p) std::free(p)
#include <stb_image.h>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

PictureDecodeResult failure(std::string error) {
    PictureDecodeResult result;
    result.error = std::move(error);
    return result;
}

bool hasPngSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kPngSignature.size() &&
           std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) == 0;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// The file without its empty image-data chunks, or nothing when it has none. They carry no data,
// but stb copies an empty first one into a buffer it has not made yet (a null pointer). Chunks
// are walked only as far as their lengths stay inside the file.
std::optional<std::vector<std::uint8_t>> withoutEmptyDataChunks(
    std::span<const std::uint8_t> bytes) {
    std::vector<std::size_t> empty;  // offsets of the empty chunks
    std::size_t at = kPngSignature.size();
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = bigEndian32(&bytes[at]);
        if (length == 0 && std::memcmp(&bytes[at + 4], "IDAT", 4) == 0) empty.push_back(at);
        if (length > bytes.size() - at - 12) break;
        at += 12 + length;
    }
    if (empty.empty()) return std::nullopt;
    std::vector<std::uint8_t> kept;
    kept.reserve(bytes.size() - 12 * empty.size());
    std::size_t from = 0;
    for (std::size_t chunk : empty) {
        kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from),
                    bytes.begin() + static_cast<std::ptrdiff_t>(chunk));
        from = chunk + 12;
    }
    kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end());
    return kept;
}

// Sets the allocation budget for one decode and lifts it again afterwards.
class BudgetScope {
  public:
    explicit BudgetScope(std::size_t bytes) { allocationBudget = bytes; }
    ~BudgetScope() { allocationBudget = 0; }
    BudgetScope(const BudgetScope&) = delete;
    BudgetScope& operator=(const BudgetScope&) = delete;
};

}  // namespace

std::optional<DeclaredSize> pngDeclaredSize(std::span<const std::uint8_t> bytes) {
    if (!hasPngSignature(bytes) || bytes.size() < 24 || std::memcmp(&bytes[12], "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian32(&bytes[16]), height = bigEndian32(&bytes[20]);
    if (width == 0 || height == 0 || width > 1u << 20 || height > 1u << 20) return std::nullopt;
    return DeclaredSize{static_cast<int>(width), static_cast<int>(height)};
}

PictureDecodeResult decodePicture(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (!hasPngSignature(bytes)) {
        return failure(name + " is not a PNG picture");
    }
    const std::optional<std::vector<std::uint8_t>> cleaned = withoutEmptyDataChunks(bytes);
    if (cleaned) bytes = *cleaned;
    // Larger than any picture of the allowed size can be, even stored uncompressed.
    constexpr std::size_t kMaxSide = kMaxPictureSide;
    constexpr std::size_t kMaxFileBytes = kMaxSide * kMaxSide * 8 + 16 * 1024 * 1024;
    if (bytes.size() > kMaxFileBytes) {
        return failure(name + " is " + std::to_string(bytes.size()) +
                       " bytes, more than any picture the game takes");
    }
    const int length = static_cast<int>(bytes.size());

    int width = 0, height = 0, channels = 0;
    {
        // Reading the header allocates only the decoder's small state.
        BudgetScope budget(64 * 1024);
        if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
            const char* reason = stbi_failure_reason();
            return failure(name + " is a broken PNG picture (" +
                           (reason ? reason : "unreadable header") + ")");
        }
    }
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        return failure(name + " declares " + std::to_string(width) + " x " +
                       std::to_string(height) + " pixels; a picture may have at most " +
                       std::to_string(kMaxPictureSide) + " on a side");
    }

    // The largest buffer a decode of the declared size needs: the inflated rows at 16 bits per
    // channel with a filter byte each, or the compressed data gathered from the file.
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    const std::size_t rows = w * h * 8 + h;
    const std::size_t budgetBytes = std::max(rows, 2 * bytes.size()) + 64 * 1024;
    stbi_uc* pixels = nullptr;
    {
        BudgetScope budget(budgetBytes);
        pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    }
    if (pixels == nullptr) {
        const char* reason = stbi_failure_reason();
        const bool overBudget = reason != nullptr && std::strcmp(reason, "outofmem") == 0;
        return failure(name + " is a broken PNG picture (" +
                       (overBudget ? "its data is larger than its header says"
                                   : (reason ? reason : "cannot be decoded")) +
                       ")");
    }
    const std::size_t size = w * h * 4;
    premultiplyAlpha(pixels, size);
    PictureDecodeResult result;
    result.picture = DecodedPicture{width, height, PixelBuffer::adoptMalloced(pixels, size)};
    return result;
}

void premultiplyAlpha(std::uint8_t* rgba, std::size_t bytes) {
    for (std::size_t i = 0; i + 3 < bytes; i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

}  // namespace engine
