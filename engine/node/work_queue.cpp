// WorkQueue: the one count every queue draws its order from.
#include "engine/node/work_queue.h"

namespace engine {

std::uint64_t nextWorkOrder() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace engine
