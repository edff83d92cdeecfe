// Host services through the page's functions (web_library.js).
#include "platform/web/web_host_services.h"

extern "C" {
void belvia_host_call(const char* name, const char* path);
int belvia_host_has_maker_page();
}

bool WebHostServices::hasMakerPage() const { return belvia_host_has_maker_page() != 0; }

void WebHostServices::serve(engine::HostService service, const std::string& path) {
    // The path's characters belong to the caller's string, so the page's function must read them
    // before it returns and must not keep the pointer.
    belvia_host_call(engine::hostServiceName(service), path.c_str());
}
