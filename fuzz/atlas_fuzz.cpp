// Fuzz target: the atlas manifest reader. Every entry it keeps lies inside its page and inside its
// picture's full size, within the picture limits, on a page that is a plain asset name and has
// one size; every problem is one short line naming its line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/file_utils.h"
#include "engine/pictures/atlas_manifest.h"
#include "engine/pictures/picture_decode.h"

namespace {

bool withinLimits(int side) { return side >= 1 && side <= engine::kMaxPictureSide; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::AtlasManifest manifest =
        engine::parseAtlasManifest(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::string& problem : manifest.problems)
        if (problem.rfind("line ", 0) != 0 || problem.size() > 400) std::abort();
    std::map<std::string, std::pair<int, int>> pageSizes;
    for (const auto& [name, e] : manifest.pictures) {
        if (name.empty() || !engine::isAssetName(e.page)) std::abort();
        if (!withinLimits(e.pageWidth) || !withinLimits(e.pageHeight) ||
            !withinLimits(e.fullWidth) || !withinLimits(e.fullHeight) || e.width < 1 ||
            e.height < 1)
            std::abort();
        // In 64 bits: the reader's own sums must not be what keeps an entry in.
        const auto sum = [](int a, int b) { return static_cast<long long>(a) + b; };
        if (e.x < 0 || e.y < 0 || sum(e.x, e.width) > e.pageWidth ||
            sum(e.y, e.height) > e.pageHeight)
            std::abort();
        if (e.offsetX < 0 || e.offsetY < 0 || sum(e.offsetX, e.width) > e.fullWidth ||
            sum(e.offsetY, e.height) > e.fullHeight)
            std::abort();
        const auto [page, fresh] = pageSizes.emplace(e.page, std::pair(e.pageWidth, e.pageHeight));
        if (!fresh && page->second != std::pair(e.pageWidth, e.pageHeight)) std::abort();
    }
    return 0;
}
