// Host services through the page's functions (web_library.js).
#include "platform/web/web_host_services.h"

extern "C" {
void belvia_host_call(const char* name, const char* path);
}

void WebHostServices::serve(engine::HostService service, const std::string& path) {
    belvia_host_call(engine::hostServiceName(service), path.c_str());
}
