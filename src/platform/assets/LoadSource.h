#pragma once

#include <functional>
#include <string>

#include "platform/base/Bytes.h"
#include "platform/base/Result.h"

namespace qb {

/// Where the bytes of a load come from; made by the three functions below.
class LoadSource {
public:
    using Reader = std::function<Result<Bytes>()>;

    LoadSource(std::string path, Reader reader, bool isAsset = false)
        : path_(std::move(path)), reader_(std::move(reader)), isAsset_(isAsset) {}

    const std::string& path() const { return path_; }

    /// Safe on a worker.
    Result<Bytes> read() const { return reader_(); }

    /// Writes the log line for a load that failed; an asset then counts as missing.
    void reportFailure(const std::string& reason) const;

private:
    std::string path_;
    Reader reader_;
    bool isAsset_;
};

LoadSource fromAssets(const std::string& path);
LoadSource fromStorage(const std::string& name);
LoadSource fromBytes(const std::string& name, Bytes bytes);

}  // namespace qb
