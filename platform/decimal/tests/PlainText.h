// Shared by the CZoltane tests: values are written and compared as their
// plain text, which reads better in a table than raw 128-bit integers.
#pragma once

#include <string>

#include "platform/decimal/Zoltane.h"

inline std::string PlainText(const CZoltane& z) { return z.GetString(0x108, -1, -1, -1, 0).GetString(); }

// The largest magnitude, 10^26 - 10^-12.
inline constexpr const char* kMaxText = "99999999999999999999999999.999999999999";
inline constexpr const char* kMinText = "-99999999999999999999999999.999999999999";
