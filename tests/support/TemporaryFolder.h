#pragma once
// A new, empty folder in the system's temporary folder, on Linux and on
// Windows alike (mkdtemp is POSIX only).

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace varerazezidedev::testing {

// Creates `prefix` followed by a random number in the temporary folder and
// returns its path; throws when no new folder could be created.
inline std::string makeTemporaryFolder(const std::string& prefix) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = base / (prefix + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) return candidate.string();
    }
    throw std::runtime_error("cannot create a folder in " + base.string());
}

}  // namespace varerazezidedev::testing
