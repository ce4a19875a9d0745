#include "app/fairness_command.h"

#include <iostream>

#include "app/command_line.h"
#include "app/piece_fairness.h"
#include "platform/content/content_error.h"
#include "procgen/elements/piece_loader.h"

namespace Halbrook::App {

int RunFairness(const Options& options) {
    std::vector<PieceFairness> results;
    try {
        if (options.fairnessPieces.empty()) {
            for (const std::string& name : ObstaclePieceNames())
                results.push_back(ProbePiece(ProcGen::Elements::PieceLoader::PiecePath(name)));
        } else {
            for (const std::string& file : options.fairnessPieces)
                results.push_back(ProbePiece(file));
        }
    } catch (const ContentError& error) {
        std::cerr << "halbrook: " << error.what() << "\n";
        return 2;
    }
    std::cout << FairnessTable(results);
    for (const PieceFairness& result : results) {
        if (!result.Fair()) return 1;
    }
    return 0;
}

}  // namespace Halbrook::App
