// What every fuzz target shares: the game's log kept quiet and empty between inputs, and the
// input written to a file of its own for the readers that take a path.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace Halbrook::Fuzz {

// A folder of this process's own (in memory where the system has one), made at the first use
// and removed with what it holds when the fuzzer exits.
class ScratchFolder {
  public:
    static const std::filesystem::path& Path() {
        static const ScratchFolder folder;
        return folder.path_;
    }

  private:
    ScratchFolder() {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        path_ = base / ("halbrook-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::filesystem::path path_;
};

// Writes the input to `name` in the scratch folder and returns the file's path.
inline std::string WriteInput(std::string_view name, const uint8_t* data, std::size_t size) {
    const std::filesystem::path file = ScratchFolder::Path() / name;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file.string();
}

// Silences the log for the whole run and forgets what the last input logged.
inline void QuietLog() {
    Log::SetEcho(false);
    Log::Clear();
}

inline std::string_view AsText(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Halbrook::Fuzz
