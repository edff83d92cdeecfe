// Application: the single game object a host drives; remembers the live instances.
#include "engine/app/application.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<Application*>& instances() {
    static std::vector<Application*> list;
    return list;
}
}  // namespace

Application::Application() { instances().push_back(this); }

Application::~Application() { std::erase(instances(), this); }

Application* Application::instance() { return instances().empty() ? nullptr : instances().back(); }

}  // namespace engine
