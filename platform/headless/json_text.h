// Small pieces of JSON text for dumps and traces: quoted strings and numbers.
#pragma once

#include <string>

namespace headless {

// The text as a JSON string, quotes included; control characters and invalid UTF-8 bytes are
// escaped so any log line yields valid JSON.
std::string jsonString(const std::string& text);
// A number with at most six decimals and no trailing zeros ("0.4", "768", "-12.5"); null for
// values JSON cannot hold (infinity, NaN).
std::string jsonNumber(double value);

}  // namespace headless
