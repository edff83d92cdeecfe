// Whole-or-nothing file writes through a temporary file of our own beside the target.
#include "engine/base/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// Opens a file no one else has, beside `path`: O_EXCL refuses every name already taken, so an
// entry that happens to look like our temporary file (a folder, an old leftover) is never ours.
int openTemporary(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "." + name + "." + std::to_string(getpid()) + "-" +
                    std::to_string(counter++) + ".part";
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// All of `bytes` into `fd`; false with errno set when the system took less (a full disk).
bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return false;
        if (wrote == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Gives the finished temporary file the name `path` without ever replacing what has it: a hard
// link fails on an existing name. File systems without hard links get a checked rename.
bool linkIntoPlace(const std::string& temporary, const std::string& path) {
    if (link(temporary.c_str(), path.c_str()) == 0) {
        unlink(temporary.c_str());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK) return false;
    struct stat existing {};
    if (lstat(path.c_str(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

bool writeWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    ExistingFile existing, std::string& error) {
    if (path.empty() || path.back() == '/') {
        error = "cannot write \"" + path + "\": not a file name";
        return false;
    }
    std::string temporary;
    const int fd = openTemporary(path, temporary);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool written = writeAll(fd, bytes);
    int reason = errno;
    if (close(fd) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (written) {
        const bool placed = existing == ExistingFile::Replace
                                ? std::rename(temporary.c_str(), path.c_str()) == 0
                                : linkIntoPlace(temporary, path);
        if (placed) return true;
        reason = errno;
        error = "cannot put the file at " + path + ": " + std::strerror(reason);
    } else {
        error = "cannot write " + path + ": " + std::strerror(reason);
    }
    unlink(temporary.c_str());
    return false;
}

}  // namespace engine
