// Asset lookup by file name and the app's writable folder.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

class FileUtils {
  public:
    using AssetReader = std::function<std::optional<Bytes>(const std::string& name)>;

    // Assets are read from this folder unless a reader is installed (Android's asset manager).
    void setAssetRoot(std::string folder);
    const std::string& assetRoot() const { return assetRoot_; }
    void setAssetReader(AssetReader reader);
    // Changes whenever the asset source changes (caches of decoded assets start afresh).
    std::uint64_t generation() const { return generation_; }

    // The bytes of an asset, or nothing when it is missing or unreadable (not logged here).
    std::optional<Bytes> readAsset(const std::string& name) const;
    bool assetExists(const std::string& name) const;

    // The app's writable folder; always ends with a separator ('/').
    void setWritablePath(std::string folder);
    const std::string& writablePath() const { return writablePath_; }

  private:
    std::string resolve(const std::string& name) const;  // the path of an asset in the folder

    std::string assetRoot_;
    std::string writablePath_ = "./";
    AssetReader reader_;
    std::uint64_t generation_ = 0;
};

// True for a plain name below the asset folder: not empty, not absolute, no part that climbs out
// with "..", no backslash or control character. Names read from asset files (a particle
// description's picture, an atlas page) must be such names before they are read.
bool isAssetName(const std::string& name);

// The process-wide instance.
FileUtils& fileUtils();

}  // namespace engine
