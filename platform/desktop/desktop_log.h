// The desktop host's own log lines, tagged "desktop" so they stand apart from the game's.
#pragma once

#include "engine/base/log.h"

#define DESKTOP_LOG(...) ::engine::logTagged(::engine::LogPriority::Info, "desktop", __VA_ARGS__)
