// The host services over the page: each request goes to the JavaScript function the page offers
// under the service's name (window.BelviaHost.services); a service the page lacks does nothing.
#pragma once

#include "engine/host/host_services.h"

class WebHostServices : public engine::HostServicesByName {
  public:
    // The page's settings name an address for "more apps" (BelviaHost.hasMakerPage).
    bool hasMakerPage() const override;

  protected:
    void serve(engine::HostService service, const std::string& path) override;
};
