#pragma once
// Pieces of the JSON and CSV files the report writers make by hand.
#include <string>

// text as a JSON string, quotes included; control characters escaped.
std::string JsonString(const std::string& text);

// Ten significant digits: more than the single-precision geometry holds, and typed figures come
// out as typed (0.3, not 0.30000000000000004); empty for a value that is not finite.
std::string TenDigits(double value);
