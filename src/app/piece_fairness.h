// The physics fairness check of the course's pieces: each obstacle piece of the catalogue stands
// alone on a stretch of path between side walls, in the real physics with its own moving parts,
// and a skater sets off straight along each of the ten columns after waiting a different time
// for the piece's moving parts (a few dozen start times over their cycle); a lane the map calls
// open that no straight run gets through is tried again with a step of one or two columns to
// either side once inside the piece. A piece is fair when
// a skater who picks the right moment gets through, and when every column the piece's grid map
// leaves free of blocked cells along its footprint is crossed at some moment: a lane the map
// calls passable that never opens in the physics is a trap the bot and the course's way-through
// rule cannot see; and a lane the map calls blocked at times (T) must also close at some
// moment, or it is only passable. Used by the tests over the shipped catalogue and by `halbrook
// --fairness`.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Halbrook::App {

struct PieceFairness {
    std::string piece;
    int columnsTried = 0;
    int phasesTried = 0;
    // Per column (0 to 9): how many start times got a skater through.
    std::vector<int> passedByColumn;
    // Per column: how many start times got a skater through with a sideways step inside the
    // piece (tried only for the lanes the map calls open that no straight run got through).
    std::vector<int> passedSidewaysByColumn;
    // Per column: how many start times found the lane closed: the skater did not get through,
    // or met the piece on the way (a train that grinds it along a side wall closes the lane
    // too, though the skater slides on past it).
    std::vector<int> closedByColumn;
    // Per column: the grid map leaves it free of blocked cells along the piece's footprint.
    std::vector<bool> openOnMap;
    // Per column: the grid map has a cell blocked at times (T) along the footprint.
    std::vector<bool> timedOnMap;

    int Probes() const { return columnsTried * phasesTried; }
    int Passed() const;
    // Some skater got through.
    bool Passable() const { return Passed() > 0; }
    // The columns the map calls open that no start time got through, straight or sideways.
    std::vector<int> ClosedOpenLanes() const;
    // The columns got through only with a sideways step.
    std::vector<int> SidewaysLanes() const;
    // The columns the map calls blocked at times that no start time found closed.
    std::vector<int> NeverClosedTimedLanes() const;
    bool Fair() const {
        return Passable() && ClosedOpenLanes().empty() && NeverClosedTimedLanes().empty();
    }
};

// The piece templates of content/pieces/ that are obstacles, by file stem, in name order.
std::vector<std::string> ObstaclePieceNames();

// Probes the piece file (content/pieces/<stem>.yaml for a shipped one); its grid matrix and the
// templates it names come from content/. `phases` start times a quarter of a second apart: the
// forty by default span ten seconds, longer than any shipped piece's cycle (the long arm's
// turn and pause, there and back, take nine). Throws ContentError for a piece that cannot be
// loaded.
PieceFairness ProbePiece(const std::filesystem::path& file, int phases = 40);

// One line per piece: piece, columns and start times tried, share passed straight, lanes the
// map calls open that never opened, lanes it calls blocked at times that never closed, lanes
// got through only sideways, and the verdict.
std::string FairnessTable(const std::vector<PieceFairness>& results);

}  // namespace Halbrook::App
