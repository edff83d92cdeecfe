// Records that keep running for a whole session (audio and host-call recorders, the headless
// host's event list) stay bounded: once one outgrows its limit, its oldest entries go, leaving
// the newest half of the limit. Dropping half at a time keeps the cost per entry constant.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

// The default limit of a session-long record: far more than a test or a scripted run reads back,
// far less than memory allows.
inline constexpr std::size_t kRecordLimit = 100000;

// Drops the oldest entries when `record` holds more than `limit`; returns how many went.
template <class T>
std::size_t trimOldest(std::vector<T>& record, std::size_t limit) {
    if (record.size() <= limit) return 0;
    const std::size_t drop = record.size() - limit / 2;
    record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(drop));
    return drop;
}

}  // namespace engine
