#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Creates the file's folder if need be.
void writeFile(const fs::path& file, std::string_view bytes);

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    explicit TempFolder(const fs::path& parent = fs::temp_directory_path());
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const fs::path& name) const { return path_ / name; }

private:
    fs::path path_;
};

}  // namespace bake
