// Reader of the XML property-list subset our particle descriptions use: one top-level <dict> of
// <key> entries whose values are <real>, <integer>, <string>, <true/> or <false/>.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::detail {

struct PlistValue {
    enum class Type { Real, Integer, String, Bool };
    Type type = Type::String;
    double number = 0;  // Real, Integer, and Bool (1 or 0)
    std::string text;   // String
    int line = 0;       // where the value stands, for messages
};

struct PlistEntry {
    std::string key;
    PlistValue value;
};

// The entries of the top-level dictionary in file order. On failure returns nothing and sets
// `error` to "line N: what is wrong".
std::optional<std::vector<PlistEntry>> readPlistDict(const std::string& text, std::string* error);

}  // namespace engine::detail
