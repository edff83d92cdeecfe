// Asset reading (a folder, or a reader the host installs) and the writable folder.
#include "engine/base/file_utils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

// Turns asset names into bytes through one of two sources: an installed reader, which wins
// whenever it is set, or files below the root folder. Both source setters raise generation_, so a
// cache can compare numbers to see that its decoded assets are out of date. readAsset and
// assetExists turn away an empty name before resolve, which looks at the first character.
void FileUtils::setAssetRoot(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    assetRoot_ = std::move(folder);
    ++generation_;
}

void FileUtils::setAssetReader(AssetReader reader) {
    reader_ = std::move(reader);
    ++generation_;
}

// An empty root or a leading '/' leaves the name as it is. Root "/" gets no second slash: "a.png"
// becomes "/a.png", while root "res" gives "res/a.png".
std::string FileUtils::resolve(const std::string& name) const {
    if (assetRoot_.empty() || name.front() == '/') return name;
    return assetRoot_ == "/" ? "/" + name : assetRoot_ + "/" + name;
}

std::optional<Bytes> FileUtils::readAsset(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    if (reader_) return reader_(name);
    const std::string path = resolve(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One read of the whole file: byte by byte costs seconds for an atlas page in a debug build.
    Bytes bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), size);
        // A short read yields nothing rather than a buffer with a zero-filled tail.
        if (in.gcount() != size) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool FileUtils::assetExists(const std::string& name) const {
    if (name.empty()) return false;
    if (reader_) return reader_(name).has_value();
    std::error_code error;
    return std::filesystem::is_regular_file(resolve(name), error);
}

void FileUtils::setWritablePath(std::string folder) {
    // Must come before back(), which needs a non-empty string.
    if (folder.empty()) folder = "./";
    if (folder.back() != '/') folder.push_back('/');
    writablePath_ = std::move(folder);
}

bool isAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    for (const char c : name)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        // With no further slash, find returns npos and min ends the part at size(); start then
        // passes size() and the loop stops. "a/../b" is refused at its second part, while "a..b"
        // is a single part and passes.
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

FileUtils& fileUtils() {
    static FileUtils instance;
    return instance;
}

}  // namespace engine
