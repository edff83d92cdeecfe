// HeadlessHostServices: the host services of a host without a device. Every request is recorded by
// the name the hosts know it by ("displayInterstitial", "Show_MoreApps", "shareImage", "showAd",
// "hideAd"); the host can be told to lack some of them, as a host activity missing
// "displayInterstitial" would, and then that request does nothing.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/host/host_services.h"

namespace headless {

struct HostCall {
    std::string methodName;  // the service's name
    bool found = false;      // the host offers the service (and so carried it out)
    std::string picture;     // "shareImage": the picture's path
};

// What a trace writes as a host call's "class": the services the game asked.
inline constexpr const char* kHostServicesClass = "HostServices";

class HeadlessHostServices : public engine::HostServicesByName {
  public:
    // Requests of these names are not offered (their calls are recorded as not found).
    void setMissingMethods(std::set<std::string> methods) { missing_ = std::move(methods); }
    // A host without "Show_MoreApps" has no maker's page to show.
    bool hasMakerPage() const override { return missing_.count("Show_MoreApps") == 0; }

    // The newest requests in order (at most kRecordLimit).
    const std::vector<HostCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    // Runs for each request as it is recorded.
    void setObserver(std::function<void(const HostCall&)> observer) {
        observer_ = std::move(observer);
    }

  protected:
    void serve(engine::HostService service, const std::string& path) override;

  private:
    std::set<std::string> missing_;
    std::vector<HostCall> calls_;
    std::function<void(const HostCall&)> observer_;
};

}  // namespace headless
