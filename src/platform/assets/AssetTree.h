#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Bytes.h"
#include "platform/base/Result.h"
#include "platform/base/Service.h"

namespace qb {

/// The application directory: the read-only files that ship with the app, by relative path.
class AssetTree : public Service<AssetTree> {
public:
    explicit AssetTree(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    /// Fails for a path that would leave the tree.
    Result<std::filesystem::path> pathOf(std::string_view path) const;

    /// True for a file or a folder.
    bool exists(std::string_view path) const;

    /// A file that can't be read is reported as missing.
    Result<Bytes> read(std::string_view path);

    /// The paths of all files beneath a folder, sorted and without hidden ones; of a file, its own.
    std::vector<std::string> list(std::string_view path) const;

    /// Notes an asset that was asked for and can't be had, and logs it the first time.
    void reportMissing(std::string_view name, std::string_view reason = {});

    /// Everything reported since launch, in order.
    const std::vector<std::string>& missing() const { return missing_; }

private:
    std::filesystem::path root_;
    std::vector<std::string> missing_;
};

inline AssetTree& assetTree() {
    return AssetTree::current();
}

/// What the asset at `path` is called: its file name without the extension.
std::string assetName(std::string_view path);

}  // namespace qb
