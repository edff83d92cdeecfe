// HostBridge: static-method lookup and call into the host (JNI on Android and a desktop JVM,
// JavaScript on the web, a native table on the desktop, a recorder in tests).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What a lookup yields: for JNI the environment, a local class reference and the method id.
struct StaticMethodInfo {
    void* env = nullptr;
    void* classId = nullptr;
    void* methodId = nullptr;
    std::string className, methodName;  // filled by every bridge, for traces
};

class HostBridge {
  public:
    virtual ~HostBridge() = default;
    // True when the class and the static method exist; then `info` can be called and must be
    // released. On failure nothing is left pending and nothing needs releasing.
    virtual bool getStaticMethodInfo(StaticMethodInfo& info, const char* className,
                                     const char* methodName, const char* signature) = 0;
    // Calls a "()V" static method found by getStaticMethodInfo.
    virtual void callStaticVoidMethod(const StaticMethodInfo& info) = 0;
    // Deletes the local class reference of a successful lookup.
    virtual void deleteLocalRef(StaticMethodInfo& info) = 0;
};

struct HostCall {
    std::string className, methodName, signature;
    bool found = false;   // the lookup succeeded
    bool called = false;  // the method was called
};

// Records lookups and calls; finds only the methods it was told about. Each lookup adds a HostCall;
// a call marks its lookup `called`. The observer sees each lookup, and the lookup again when
// called. A found lookup holds one local reference until deleteLocalRef (outstandingRefs counts
// them).
class RecordingHostBridge : public HostBridge {
  public:
    void addMethod(const std::string& className, const std::string& methodName);
    // Every method of every class is found.
    void setFindsEverything(bool everything) { everything_ = everything; }

    bool getStaticMethodInfo(StaticMethodInfo& info, const char* className, const char* methodName,
                             const char* signature) override;
    void callStaticVoidMethod(const StaticMethodInfo& info) override;
    void deleteLocalRef(StaticMethodInfo& info) override;

    // The newest calls, at most kRecordLimit.
    const std::vector<HostCall>& calls() const { return calls_; }
    int outstandingRefs() const { return outstanding_; }
    void clear() { calls_.clear(); }
    void setObserver(std::function<void(const HostCall&)> observer) {
        observer_ = std::move(observer);
    }

  private:
    std::set<std::pair<std::string, std::string>> methods_;
    bool everything_ = false;
    std::vector<HostCall> calls_;
    int outstanding_ = 0;
    unsigned long lookups_ = 0;
    std::function<void(const HostCall&)> observer_;
};

}  // namespace engine
