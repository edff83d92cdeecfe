// Numbered picture names.
#include "shared/numbered_name.h"

#include <cstdio>

// Formats into a 128-byte buffer, so a longer name is cut to 127 characters.
std::string numberedName(const char* pattern, int n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}
