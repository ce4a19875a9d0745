// Moves a damaged file out of the way without ever overwriting or deleting anything: the file
// gets the name `<path>.corrupt-YYYYMMDD-HHMMSS` (local time), with "-2", "-3"… appended when
// that name is taken. SQLite's companion files (-journal, -wal, -shm) go along under the same
// new name, so a stale journal cannot be played back into the fresh store that takes the path.
#pragma once

#include <ctime>
#include <string>

namespace Halbrook {

// Returns the new name of `path`. Throws std::runtime_error naming the file and the reason
// when it cannot be moved; the file then stays where it was.
std::string MoveAside(const std::string& path, std::time_t now);

}  // namespace Halbrook
