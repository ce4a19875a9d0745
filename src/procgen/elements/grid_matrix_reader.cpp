#include "procgen/elements/grid_matrix_reader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/content_error.h"
#include "platform/content/content_file.h"

namespace Halbrook::ProcGen::Elements {
namespace {

constexpr std::string_view kCellHelp =
    "a cell is '.', 'P', 'T' or 'B' (none, passable, blocked at times, blocked), then an "
    "optional risk 0 to 3, then "
    "an optional '*' for the root";

// Carriage returns count as blanks because getline leaves them on lines that end in CR LF. The
// result is a view into the caller's text, empty when there is nothing but blanks.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits on runs of blanks, so columns may be aligned with extra spaces: '.3 B*  B .3' gives four
// tokens. No token is empty, which ReadCell relies on when it takes the first character.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) return tokens;
        // The last token has no blank after it; the search then gives npos, which min replaces
        // with the text's length.
        const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
        tokens.push_back(text.substr(at, end - at));
        at = end;
    }
}

struct Extent {
    int across = 0;
    int along = 0;
};

struct ParsedCell {
    GridNode node;
    bool root = false;
};

class GridText {
  public:
    GridText(std::istream& text, std::string file) : file_(std::move(file)) {
        std::string line;
        while (std::getline(text, line))
            lines_.push_back(line);
    }

    std::unique_ptr<GridMatrix> Parse();

  private:
    [[noreturn]] void Fail(int line, const std::string& problem) const {
        throw ContentError(file_, line, problem);
    }
    void ReadHeader(int line, std::string_view key, std::string_view value);
    Extent ReadExtent(int line, std::string_view key, std::string_view value) const;
    int ReadCount(int line, std::string_view key, std::string_view text) const;
    ParsedCell ReadCell(int line, int row, int column, std::string_view token) const;
    void ReadRow(int line, std::string_view text);
    const std::pair<int, std::string_view>* Header(std::string_view key) const;
    std::unique_ptr<GridMatrix> Build() const;

    std::string file_;
    // Filled by the constructor and left alone afterwards. The values in header_ are views into
    // these strings, so adding or changing a line later could leave them dangling.
    std::vector<std::string> lines_;
    // Each header key with its line and its value, as written.
    std::map<std::string, std::pair<int, std::string_view>, std::less<>> header_;
    // ReadRow and Build dereference both extents without a check, because Parse refuses 'cells:'
    // until all four headers have been read.
    std::optional<Extent> size_;
    std::optional<Extent> footprint_;
    bool flippable_ = false;
    // Lines count from 1, so 0 means that 'cells:' has not been reached.
    int cellsLine_ = 0;
    // The last line with content, where a missing row, root or 'cells:' is reported; 0 if there
    // was none.
    int lastLine_ = 0;
    std::vector<std::vector<GridNode>> rows_;
    // 0 until a root is found; the coordinates below have no meaning before that.
    int rootLine_ = 0;
    int rootX_ = 0;
    int rootZ_ = 0;
};

const std::pair<int, std::string_view>* GridText::Header(std::string_view key) const {
    const auto found = header_.find(key);
    return found == header_.end() ? nullptr : &found->second;
}

int GridText::ReadCount(int line, std::string_view key, std::string_view text) const {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is not part of the number and reports overflow,
    // so '4a' fails because stop is short of the end, and a number too big for int fails through
    // error. '+4' is refused as well, and '0' by the lower bound.
    if (text.empty() || error != std::errc() || stop != end || value < 1) {
        Fail(line, "'" + std::string(key) + "' needs whole numbers of at least 1, not '" +
                       std::string(text) + "'");
    }
    return value;
}

// Splits at the first 'x', so '4 x 5' gives 4 across and 5 along. '4 x 5 x 6' leaves '5 x 6' as
// the second part, which ReadCount refuses.
Extent GridText::ReadExtent(int line, std::string_view key, std::string_view value) const {
    const std::size_t cross = value.find('x');
    if (cross == std::string_view::npos) {
        Fail(line, "'" + std::string(key) + "' must be written as <columns> x <rows>, not '" +
                       std::string(value) + "'");
    }
    return {ReadCount(line, key, Trim(value.substr(0, cross))),
            ReadCount(line, key, Trim(value.substr(cross + 1)))};
}

void GridText::ReadHeader(int line, std::string_view key, std::string_view value) {
    if (const auto* earlier = Header(key)) {
        Fail(line, "'" + std::string(key) + "' is given twice (first on line " +
                       std::to_string(earlier->first) + ")");
    }
    if (key == "name") {
        if (value.empty()) Fail(line, "'name' is empty");
    } else if (key == "size") {
        size_ = ReadExtent(line, key, value);
    } else if (key == "footprint") {
        footprint_ = ReadExtent(line, key, value);
    } else if (key == "flippable") {
        if (value != "true" && value != "false") {
            Fail(line, "'flippable' must be true or false, not '" + std::string(value) + "'");
        }
        flippable_ = value == "true";
    } else {
        Fail(line, "unknown header '" + std::string(key) +
                       "': a grid has name, size, footprint, flippable, then cells");
    }
    // Recorded only once the value has passed its checks, with its line so that a repeated key and
    // the checks in Build can point back to it.
    header_.emplace(std::string(key), std::make_pair(line, value));
}

ParsedCell GridText::ReadCell(int line, int row, int column, std::string_view token) const {
    const auto fail = [&](const std::string& what) {
        Fail(line, "row " + std::to_string(row) + ", column " + std::to_string(column) +
                       ": cell '" + std::string(token) + "' " + what + "; " +
                       std::string(kCellHelp));
    };
    ParsedCell cell;
    switch (token.front()) {
        case '.':
            cell.node.occupiedState = NodeOccupiedState::None;
            break;
        case 'P':
            cell.node.occupiedState = NodeOccupiedState::Passable;
            break;
        case 'T':
            cell.node.occupiedState = NodeOccupiedState::BlockedAtTimes;
            break;
        case 'B':
            cell.node.occupiedState = NodeOccupiedState::Blocked;
            break;
        default:
            fail("has an unknown occupancy");
    }
    std::size_t at = 1;
    if (at < token.size() && token[at] >= '0' && token[at] <= '9') {
        if (token[at] > '3') fail("has a risk above 3");
        cell.node.riskState = static_cast<NodeRiskState>(token[at] - '0');
        ++at;
    }
    if (at < token.size() && token[at] == '*') {
        cell.root = true;
        ++at;
    }
    if (at != token.size()) fail("has unexpected characters");
    return cell;
}

void GridText::ReadRow(int line, std::string_view text) {
    // Rows count from 0, so the number already stored is the index of this one. With a size of 4 x
    // 5, rows 0 to 4 are accepted and row 5 is refused before its cells are read.
    const int row = static_cast<int>(rows_.size());
    if (row >= size_->along) {
        Fail(line, "row " + std::to_string(row) + " is one too many: 'size' gives " +
                       std::to_string(size_->along) + " rows");
    }
    const std::vector<std::string_view> tokens = Tokens(text);
    if (static_cast<int>(tokens.size()) != size_->across) {
        Fail(line, "row " + std::to_string(row) + " has " + std::to_string(tokens.size()) +
                       " cells: 'size' gives " + std::to_string(size_->across) + " columns");
    }
    std::vector<GridNode> nodes;
    for (int column = 0; column < size_->across; ++column) {
        const ParsedCell cell =
            ReadCell(line, row, column, tokens[static_cast<std::size_t>(column)]);
        if (cell.root) {
            // The root is tracked across all rows, so a second mark is caught wherever it stands.
            if (rootLine_ != 0) {
                Fail(line, "a second root cell at row " + std::to_string(row) + ", column " +
                               std::to_string(column) + ": the first is at row " +
                               std::to_string(rootZ_) + ", column " + std::to_string(rootX_) +
                               " (line " + std::to_string(rootLine_) + ")");
            }
            rootLine_ = line;
            rootX_ = column;
            rootZ_ = row;
        }
        nodes.push_back(cell.node);
    }
    rows_.push_back(std::move(nodes));
}

std::unique_ptr<GridMatrix> GridText::Parse() {
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const int line = static_cast<int>(index) + 1;
        std::string_view text = lines_[index];
        // Without a '#', find gives npos and substr keeps the whole line. Comments go before the
        // line is split, so a '#' cannot be part of a value. Skipped lines still count towards the
        // line numbers in messages.
        text = Trim(text.substr(0, text.find('#')));
        if (text.empty()) continue;
        lastLine_ = line;
        // After 'cells:' everything is a row; a header written there is read as cells.
        if (cellsLine_ != 0) {
            ReadRow(line, text);
            continue;
        }
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) {
            Fail(line, "expected a header '<key>: <value>' or 'cells:' before the rows, not '" +
                           std::string(text) + "'");
        }
        const std::string_view key = Trim(text.substr(0, colon));
        const std::string_view value = Trim(text.substr(colon + 1));
        if (key != "cells") {
            ReadHeader(line, key, value);
            continue;
        }
        if (!value.empty()) Fail(line, "the rows go on the lines after 'cells:'");
        // This check is what lets the row and build steps use the headers without testing for
        // them.
        for (const char* required : {"name", "size", "footprint", "flippable"}) {
            if (!Header(required)) {
                Fail(line, "'" + std::string(required) + "' must be given before 'cells:'");
            }
        }
        cellsLine_ = line;
    }
    if (cellsLine_ == 0) Fail(lastLine_, "no 'cells:' line: the grid has no rows");
    return Build();
}

// Runs after the last line. The order matters: the row count and the root are settled before the
// footprint is measured from the root.
std::unique_ptr<GridMatrix> GridText::Build() const {
    if (static_cast<int>(rows_.size()) != size_->along) {
        Fail(lastLine_, "the grid ends after " + std::to_string(rows_.size()) +
                            " rows: 'size' gives " + std::to_string(size_->along));
    }
    if (rootLine_ == 0) Fail(lastLine_, "no root cell: mark the object's anchor cell with '*'");

    const auto [nameLine, name] = *Header("name");
    // For a file such as content/grids/small_wall.grid the stem is 'small_wall'.
    const std::string stem = std::filesystem::path(file_).stem().string();
    if (name != stem) {
        Fail(nameLine, "the name '" + std::string(name) + "' differs from the file name '" + stem +
                           "': pieces find a grid by its file name");
    }
    const int footprintLine = Header("footprint")->first;
    if (footprint_->across > size_->across || footprint_->along > size_->along) {
        Fail(footprintLine, "the footprint is larger than the grid's size");
    }
    // The root cell is the footprint's first column and row, so the sum is one past its last. In a
    // grid 4 wide, a footprint 2 wide fits from column 2 (2 + 2 = 4) but not from column 3.
    if (rootX_ + footprint_->across > size_->across || rootZ_ + footprint_->along > size_->along) {
        Fail(rootLine_, "the " + std::to_string(footprint_->across) + " x " +
                            std::to_string(footprint_->along) +
                            " footprint, which starts at the root (row " + std::to_string(rootZ_) +
                            ", column " + std::to_string(rootX_) +
                            ") and grows towards higher columns and rows, runs out of the grid");
    }

    auto matrix = std::make_unique<GridMatrix>();
    matrix->width = size_->across;
    matrix->height = size_->along;
    matrix->concreteObjectWidth = footprint_->across;
    matrix->concreteObjectHeight = footprint_->along;
    matrix->isFlippableHorizontally = flippable_;
    // The loop assigns by index and does not grow the list, so it needs one entry for each row to
    // exist already. The width and height are set before this call.
    std::vector<NodeList>& cells = matrix->ObstacleMatrix();
    for (std::size_t z = 0; z < rows_.size(); ++z)
        cells[z].nodes = rows_[z];
    // Must follow the copying of the rows, which replaces the nodes. GetNode takes the row first,
    // then the column.
    matrix->SetObjectRoot(matrix->GetNode(rootZ_, rootX_));
    return matrix;
}

}  // namespace

std::unique_ptr<GridMatrix> GridMatrixReader::Read(std::istream& text, const std::string& file) {
    return GridText(text, file).Parse();
}

std::unique_ptr<GridMatrix> GridMatrixReader::ReadFile(const std::filesystem::path& file) {
    std::istringstream text(ReadContentFile(file.string()));
    return Read(text, file.string());
}

}  // namespace Halbrook::ProcGen::Elements
