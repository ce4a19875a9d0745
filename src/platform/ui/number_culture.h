// How numbers are written where the game runs: the character between the whole part and the
// fraction, and the one that groups the digits of the whole part. The default is the invariant
// form ("1,250.5"); a decimal-comma culture writes "1.250,5" (or "1 250,5" grouped by blanks).
#pragma once

namespace Halbrook {

struct NumberCulture {
    char decimalSeparator = '.';
    char groupSeparator = ',';
};

}  // namespace Halbrook
