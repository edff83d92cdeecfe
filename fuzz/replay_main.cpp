// A plain driver for the fuzz targets, built with any compiler: runs the target once on each file
// named (folders: every file under them), so the test suite replays the corpora and the
// reproducers without libFuzzer. `--if-present PATH` skips PATH when it does not exist (the built
// assets of another build); any other path that cannot be read makes the exit status 1.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

bool replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    namespace fs = std::filesystem;
    int status = 0;
    std::size_t inputs = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        const bool optional = std::string_view(argv[i]) == "--if-present" && i + 1 < argc;
        const fs::path path = argv[optional ? ++i : i];
        if (optional && !fs::exists(path, error)) {
            std::printf("replay: %s is not there; skipped\n", path.c_str());
            continue;
        }
        std::vector<fs::path> files;
        if (fs::is_directory(path, error)) {
            for (const auto& entry : fs::recursive_directory_iterator(path, error))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.push_back(path);
        }
        for (const fs::path& file : files) {
            if (replay(file)) {
                ++inputs;
            } else {
                std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
                status = 1;
            }
        }
    }
    std::printf("replay: %zu inputs\n", inputs);
    return status;
}
