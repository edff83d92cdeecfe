// The headless host's answers to the game's host lookups: found unless told to lack them.
#include "platform/headless/headless_host_bridge.h"

#include <cstdint>

#include "engine/base/bounded_record.h"

namespace headless {

namespace {
// A successful lookup carries its record's place in methodId, counted from 1 so it is never null.
void* tokenFor(std::size_t index) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(index + 1));
}
std::size_t indexOf(const void* token) {
    return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(token)) - 1;
}
}  // namespace

bool HeadlessHostBridge::getStaticMethodInfo(engine::StaticMethodInfo& info, const char* className,
                                             const char* methodName, const char* signature) {
    engine::HostCall call;
    call.className = className ? className : "";
    call.methodName = methodName ? methodName : "";
    call.signature = signature ? signature : "";
    call.found = className && methodName && (className_.empty() || className_ == call.className) &&
                 missing_.count(call.methodName) == 0;
    dropped_ += engine::trimOldest(calls_, engine::kRecordLimit);
    const std::size_t index = dropped_ + calls_.size();
    calls_.push_back(call);

    info = engine::StaticMethodInfo{};
    info.className = call.className;
    info.methodName = call.methodName;
    if (call.found) {
        info.env = this;
        info.classId = this;
        info.methodId = tokenFor(index);
        ++outstanding_;
    }
    if (observer_) observer_(index, calls_.back());
    return call.found;
}

void HeadlessHostBridge::callStaticVoidMethod(const engine::StaticMethodInfo& info) {
    // Only what this bridge found can be called; anything else is a caller's mistake, ignored.
    if (info.classId != this || !info.methodId) return;
    const std::size_t index = indexOf(info.methodId);
    if (index < dropped_ || index - dropped_ >= calls_.size()) return;
    engine::HostCall& call = calls_[index - dropped_];
    call.called = true;
    if (observer_) observer_(index, call);
}

void HeadlessHostBridge::deleteLocalRef(engine::StaticMethodInfo& info) {
    if (info.classId != this) return;
    info.classId = nullptr;
    if (outstanding_ > 0) --outstanding_;
}

int HeadlessHostBridge::callCount(const std::string& methodName) const {
    int count = 0;
    for (const auto& call : calls_)
        if (call.called && call.methodName == methodName) ++count;
    return count;
}

}  // namespace headless
