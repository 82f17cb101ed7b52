#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Bytes.h"
#include "platform/base/Result.h"
#include "platform/net/HttpOptions.h"

namespace qb {

/// Transfers that run side by side on libcurl's multi interface. The first session loads the
/// library, which spares every launch without a web request its thirty-odd dependencies.
class CurlSession {
public:
    CurlSession();
    ~CurlSession();

    void add(std::uint64_t id, const std::string& url, const HttpOptions& options);
    void remove(std::uint64_t id);
    std::size_t size() const { return transfers_.size(); }

    /// Does what can be done without waiting, and hands over the transfers that have ended.
    std::map<std::uint64_t, Result<Bytes>> advance();

    /// Sleeps until there may be more to do or `wakeFd` can be read.
    void wait(int wakeFd);

private:
    class Transfer;

    void* multi_;  // null without the library
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace qb
