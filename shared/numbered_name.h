// Picture names numbered from a pattern.
#pragma once

#include <string>

// A picture name from a pattern with one "%d" ("Setting_%d.png", 3 -> "Setting_3.png").
std::string numberedName(const char* pattern, int n);
