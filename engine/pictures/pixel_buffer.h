// PixelBuffer: the bytes of a picture, owned either as a vector or as a decoder's own allocation,
// so decoded pixels are kept where the decoder put them instead of being copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {

class PixelBuffer {
  public:
    PixelBuffer() = default;
    // Takes the vector's bytes without copying them.
    PixelBuffer(std::vector<std::uint8_t> bytes);  // NOLINT: implicit, a vector is a buffer
    // Takes ownership of `size` bytes allocated with malloc (released with free).
    static PixelBuffer adoptMalloced(std::uint8_t* bytes, std::size_t size);
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    std::uint8_t* data() { return data_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint8_t& operator[](std::size_t i) { return data_[i]; }
    std::uint8_t operator[](std::size_t i) const { return data_[i]; }
    const std::uint8_t* begin() const { return data_; }
    const std::uint8_t* end() const { return data_ + size_; }
    // Gives the memory back; the buffer is then empty.
    void clear();

  private:
    struct FreeDeleter {
        void operator()(std::uint8_t* bytes) const { std::free(bytes); }
    };
    std::vector<std::uint8_t> vector_;
    std::unique_ptr<std::uint8_t, FreeDeleter> malloced_;
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace engine
