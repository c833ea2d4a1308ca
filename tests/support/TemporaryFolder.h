#pragma once
// A new, empty folder in the system's temporary folder for one test, on
// Linux and on Windows alike (mkdtemp is POSIX only), removed with all it
// holds when the object goes.

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace varerazezidedev::testing {

class TemporaryFolder {
public:
    // `prefix` followed by a random number; throws when no new folder could
    // be created.
    explicit TemporaryFolder(const std::string& prefix = "varerazezidedev-") {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const std::filesystem::path candidate = base / (prefix + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) path_ = candidate;
        }
        if (path_.empty()) throw std::runtime_error("cannot create a folder in " + base.string());
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path as a text, UTF-8.
    std::string text() const { return path_.u8string(); }
    // The folder as a SaveFolder wants it: with a trailing separator.
    std::string withSeparator() const { return text() + "/"; }
    // The names of what the folder holds, sorted.
    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().u8string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

}  // namespace varerazezidedev::testing
