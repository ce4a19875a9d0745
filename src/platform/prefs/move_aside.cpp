#include "platform/prefs/move_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace Halbrook {
namespace {

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-journal", "-wal", "-shm"};

std::string Stamp(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

// A rename that fails with EEXIST instead of replacing the target. Where the file system has
// no such rename, a hard link plus unlink gives the same guarantee.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    if (link(from.c_str(), to.c_str()) != 0) return -1;
    return unlink(from.c_str());
}

std::runtime_error MoveError(const std::string& from, const std::string& to) {
    return std::runtime_error("cannot move " + from + " to " + to + ": " + std::strerror(errno));
}

}  // namespace

std::string MoveAside(const std::string& path, std::time_t now) {
    const std::string base = path + ".corrupt-" + Stamp(now);
    for (int attempt = 1;; ++attempt) {
        const std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        bool taken = Exists(target);
        for (const char* suffix : kCompanionSuffixes)
            taken = taken || Exists(target + suffix);
        if (taken) continue;
        if (RenameNoReplace(path, target) != 0) {
            // Someone took the name between the check and the move: try the next one.
            if (errno == EEXIST) continue;
            throw MoveError(path, target);
        }
        for (const char* suffix : kCompanionSuffixes) {
            const std::string companion = path + suffix;
            if (Exists(companion) && RenameNoReplace(companion, target + suffix) != 0)
                throw MoveError(companion, target + suffix);
        }
        return target;
    }
}

}  // namespace Halbrook
