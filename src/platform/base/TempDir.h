#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace qb {

/// A fresh folder that is deleted with all it holds when this goes.
class TempDir {
public:
    TempDir() {
        std::string name = std::filesystem::temp_directory_path() / "quillbury-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
        path_ = name;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace qb
