/*
 * Brings a folder of files in line with a set of results. add only claims places and notes where
 * the bytes lie; update then removes, lists and writes, so the result folders must last until it
 * is done. The ledger in the root carries the list of files from one run to the next.
 */
#include "bake/plan/Tree.h"

#include "bake/base/Error.h"
#include "bake/base/Text.h"

namespace bake {
namespace {

// One line a file: its path, a tab, and its manifest.
constexpr const char* kLedger = ".baked";

// Normalising first catches "a/../../b", which becomes "../b".
bool staysInside(const fs::path& file) {
    return file.is_relative() && *file.lexically_normal().begin() != "..";
}

}  // namespace

void Tree::add(const fs::path& result, const fs::path& folder, const std::string& manifest) {
    for (const auto& entry : fs::recursive_directory_iterator(result)) {
        if (!entry.is_regular_file()) continue;
        const fs::path file = (folder / entry.path().lexically_relative(result)).lexically_normal();
        if (!staysInside(file)) throw Error(file.string() + " is outside the asset tree");
        const auto [claim, isNew] = files_.try_emplace(file, Origin{entry.path(), manifest});
        if (!isNew) throw Error(file.string() + " is already made by " + claim->second.manifest);
    }
}

void Tree::update(const std::function<bool(const std::string&)>& rebaked) const {
    std::string ledger;
    const std::string before = fs::exists(root_ / kLedger) ? readFile(root_ / kLedger) : "";
    for (const std::string& line : split(before, "\n")) {
        const std::vector<std::string> fields = split(line, "\t");
        // Files claimed again are listed further down. A malformed line or a path that leads
        // outside is forgotten, and nothing is deleted for it.
        if (fields.size() != 2 || files_.contains(fields[0]) || !staysInside(fields[0])) continue;
        if (rebaked(fields[1])) {
            remove(fields[0]);
        } else {
            ledger += line + "\n";
        }
    }
    for (const auto& [file, origin] : files_) ledger += file + "\t" + origin.manifest + "\n";
    // The ledger goes before the files: if writing stops halfway, the new files are already listed
    // and a later run can remove them.
    put(kLedger, ledger);
    for (const auto& [file, origin] : files_) put(file, readFile(origin.file));
}

void Tree::remove(const fs::path& file) const {
    std::error_code notEmpty;
    for (fs::path path = file; !path.empty(); path = path.parent_path()) {
        // After "a/b/c.png" this tries "a/b" and then "a". A folder that still holds something
        // stays, and the error is ignored.
        fs::remove(root_ / path, notEmpty);
    }
}

void Tree::put(const fs::path& file, const std::string& bytes) const {
    const fs::path target = root_ / file;
    if (fs::exists(target) && readFile(target) == bytes) return;
    // A running app may be streaming the old file.
    const TempFolder work(root_);
    writeFile(work / "new", bytes);
    fs::create_directories(target.parent_path());
    fs::rename(work / "new", target);
}

}  // namespace bake
