#pragma once

#include <functional>
#include <map>

#include "bake/base/Files.h"

namespace bake {

/// The asset tree. It keeps a list of what was baked into it, and removes nothing else.
class Tree {
public:
    explicit Tree(fs::path root) : root_(std::move(root)) {}

    /// Claims a place under `folder` for every file in `result`.
    void add(const fs::path& result, const fs::path& folder, const std::string& manifest);

    /// Writes the files that differ, and removes those that a `rebaked` manifest no longer makes.
    void update(const std::function<bool(const std::string& manifest)>& rebaked) const;

private:
    struct Origin {
        fs::path file;
        std::string manifest;
    };

    void remove(const fs::path& file) const;
    void put(const fs::path& file, const std::string& bytes) const;

    fs::path root_;
    std::map<std::string, Origin> files_;
};

}  // namespace bake
