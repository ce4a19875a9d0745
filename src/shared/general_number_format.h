// Decimal text of a float as players and the remote settings read it: at most seven significant
// digits, plain positional digits (never an exponent), no fractional part for whole values.
#pragma once

#include <string>

namespace Halbrook {

// 45 -> "45", 5.5 -> "5.5", 1e7 -> "10000000", 12345678 -> "12345680", 1e-5 -> "0.00001".
// Non-finite values give "nan", "inf" or "-inf".
std::string FormatGeneralNumber(float value);

}  // namespace Halbrook
