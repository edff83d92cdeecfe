// The headless host's services: a record of every request.
#include "platform/headless/headless_host_services.h"

#include "engine/base/bounded_record.h"

namespace headless {

void HeadlessHostServices::serve(engine::HostService service, const std::string& path) {
    HostCall call;
    call.methodName = engine::hostServiceName(service);
    call.found = missing_.count(call.methodName) == 0;
    call.picture = path;
    calls_.push_back(call);
    engine::trimOldest(calls_, engine::kRecordLimit);
    if (observer_) observer_(call);
}

}  // namespace headless
