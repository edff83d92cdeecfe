// Writing a file so that it appears whole or not at all: the bytes go to a temporary file of our
// own beside the target, which is then renamed (or linked) into place. On any failure the
// temporary file is removed and nothing else is touched: whatever already has the target's name,
// or a temporary-looking name, stays as it was (a folder, someone's file).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class ExistingFile {
    Replace,  // the new file takes the place of one already there
    Keep,     // an existing file (or anything else by that name) makes the write fail
};

// Writes `bytes` as the file `path`. False, with `error` saying what failed and the system's
// reason ("cannot write /x/a.png: No space left on device"), when it could not.
bool writeWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    ExistingFile existing, std::string& error);

}  // namespace engine
