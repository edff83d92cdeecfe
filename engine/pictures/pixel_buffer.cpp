// PixelBuffer: one owner for vector-made and decoder-made pixels.
#include "engine/pictures/pixel_buffer.h"

#include <utility>

namespace engine {

PixelBuffer::PixelBuffer(std::vector<std::uint8_t> bytes)
    : vector_(std::move(bytes)), data_(vector_.data()), size_(vector_.size()) {}

PixelBuffer PixelBuffer::adoptMalloced(std::uint8_t* bytes, std::size_t size) {
    PixelBuffer buffer;
    buffer.malloced_.reset(bytes);
    buffer.data_ = bytes;
    buffer.size_ = bytes != nullptr ? size : 0;
    return buffer;
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept { *this = std::move(other); }

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    if (this == &other) return *this;
    // A moved vector keeps its storage, so data_ stays valid in its new owner.
    vector_ = std::move(other.vector_);
    malloced_ = std::move(other.malloced_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    other.vector_ = {};
    return *this;
}

void PixelBuffer::clear() {
    vector_ = {};
    malloced_.reset();
    data_ = nullptr;
    size_ = 0;
}

}  // namespace engine
