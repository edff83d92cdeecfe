// RecordingHostBridge: answers lookups from a list of known methods and keeps what was asked.
#include "engine/host/host_bridge.h"

#include <cstdint>

#include "engine/base/bounded_record.h"
#include "engine/base/log.h"

namespace engine {

void RecordingHostBridge::addMethod(const std::string& className, const std::string& methodName) {
    methods_.emplace(className, methodName);
}

bool RecordingHostBridge::getStaticMethodInfo(StaticMethodInfo& info, const char* className,
                                              const char* methodName, const char* signature) {
    HostCall call;
    call.className = className ? className : "";
    call.methodName = methodName ? methodName : "";
    call.signature = signature ? signature : "";
    call.found = everything_ || methods_.count({call.className, call.methodName}) > 0;
    info = StaticMethodInfo{};
    info.className = call.className;
    info.methodName = call.methodName;
    if (call.found) {
        // Non-null tokens stand in for the JNI handles; each lookup gets its own class reference.
        info.env = this;
        info.classId = reinterpret_cast<void*>(static_cast<std::uintptr_t>(++lookups_));
        info.methodId = info.classId;
        ++outstanding_;
    }
    calls_.push_back(call);
    if (observer_) observer_(calls_.back());
    trimOldest(calls_, kRecordLimit);
    return call.found;
}

void RecordingHostBridge::callStaticVoidMethod(const StaticMethodInfo& info) {
    if (info.env != this || !info.methodId) {
        logEngineWarning("host call %s.%s made without a successful lookup; ignored",
                         info.className.c_str(), info.methodName.c_str());
        return;
    }
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->found && !it->called && it->className == info.className &&
            it->methodName == info.methodName) {
            it->called = true;
            if (observer_) observer_(*it);
            return;
        }
    }
    // The lookup was cleared from the record meanwhile: keep the call anyway.
    HostCall call{info.className, info.methodName, "", true, true};
    calls_.push_back(call);
    if (observer_) observer_(calls_.back());
    trimOldest(calls_, kRecordLimit);
}

void RecordingHostBridge::deleteLocalRef(StaticMethodInfo& info) {
    if (info.env != this || !info.classId) return;  // nothing to release, or released already
    info.classId = nullptr;
    --outstanding_;
}

}  // namespace engine
