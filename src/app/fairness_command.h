// `halbrook --fairness`: the physics fairness check for designers, on the shipped obstacle
// pieces or on the piece files given, as a table on standard output.
#pragma once

namespace Halbrook::App {

struct Options;

// 0 when every piece is fair, 1 when one is not, 2 when a piece file cannot be loaded.
int RunFairness(const Options& options);

}  // namespace Halbrook::App
