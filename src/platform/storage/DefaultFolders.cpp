/*
 * Chooses where stored data and pictures go by trying the environment first, then the home folder
 * or, for pictures, the desktop's settings file. The choice is made anew on every call, and no
 * folder is created or checked here.
 */
#include "platform/storage/DefaultFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include <pwd.h>
#include <unistd.h>

namespace qb {
namespace {

namespace fs = std::filesystem;

/// By the XDG rules, a variable that holds no absolute path counts as not set.
fs::path folderFrom(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fallback;
}

fs::path home() {
    if (fs::path folder = folderFrom("HOME", {}); !folder.empty()) return folder;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : ".";
}

fs::path picturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";

    std::ifstream settings(folderFrom("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kKey)) continue;
        // The line `XDG_PICTURES_DIR="$HOME/Bilder"` gives `$HOME/Bilder`. With no closing quote,
        // `rfind` finds the opening one, the count wraps to the largest value, and the rest of the
        // line is taken.
        const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        if (value.starts_with(kHome)) return home() / value.substr(kHome.size());
        // A relative value is ignored and the search goes on.
        if (value.starts_with('/')) return value;
    }
    return home() / "Pictures";
}

}  // namespace

fs::path defaultStorageFolder() {
    return folderFrom("XDG_DATA_HOME", home() / ".local/share") / "quillbury";
}

fs::path defaultPhotoFolder() {
    return folderFrom("XDG_PICTURES_DIR", picturesFolder()) / "Quillbury";
}

}  // namespace qb
