// HeadlessHostBridge: a host without a device that answers the game's static-method lookups,
// records every lookup and call, and can be told to lack some methods (or to answer to one class
// only) so tests can play a host activity that is missing "displayInterstitial" and the like.
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/host/host_bridge.h"

namespace headless {

class HeadlessHostBridge : public engine::HostBridge {
  public:
    // Only lookups in this class succeed; empty (the default) answers to every class name.
    void setClassName(std::string className) { className_ = std::move(className); }
    // Lookups of these method names fail, as on a host activity that lacks them.
    void setMissingMethods(std::set<std::string> methods) { missing_ = std::move(methods); }
    void addMissingMethod(const std::string& method) { missing_.insert(method); }

    bool getStaticMethodInfo(engine::StaticMethodInfo& info, const char* className,
                             const char* methodName, const char* signature) override;
    void callStaticVoidMethod(const engine::StaticMethodInfo& info) override;
    void deleteLocalRef(engine::StaticMethodInfo& info) override;

    // The newest lookups in order (at most kRecordLimit); `called` turns true when the found
    // method was then called.
    const std::vector<engine::HostCall>& calls() const { return calls_; }
    // How many times the named method was actually called (any class).
    int callCount(const std::string& methodName) const;
    // Successful lookups whose class reference was not released yet.
    int outstandingRefs() const { return outstanding_; }
    void clear() {
        dropped_ += calls_.size();
        calls_.clear();
    }
    // Runs after each lookup is recorded, and again after its call (then `called` is set); the
    // index counts every lookup since the start (its place in calls() until old ones are dropped).
    using Observer = std::function<void(std::size_t index, const engine::HostCall&)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }

  private:
    std::string className_;
    std::set<std::string> missing_;
    std::vector<engine::HostCall> calls_;
    std::size_t dropped_ = 0;  // lookups no longer in calls_, the oldest first
    int outstanding_ = 0;
    Observer observer_;
};

}  // namespace headless
