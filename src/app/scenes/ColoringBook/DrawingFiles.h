#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/base/Bytes.h"
#include "platform/base/Owner.h"

namespace qb {

/// Stands between the drawings and a storage that may fail; there is one for each launch.
///
/// What can't be written waits here, so that a full disk costs no drawing while the app runs. It is
/// tried again after any write that succeeds, on going to the background and as the app ends.
class DrawingFiles : public Owner {
public:
    DrawingFiles();
    ~DrawingFiles() override;

    /// A failure is logged, keeps the old file and leaves the bytes waiting.
    bool write(const std::string& name, Bytes bytes);

    /// What is newer than the file of that name, or null.
    const Bytes* waiting(const std::string& name) const;

    /// Moves a file that can't be read out of the way. Until that works, it is not written over.
    void setAside(const std::string& name, const std::string& reason);

private:
    bool store(const std::string& name, ByteView bytes);
    void retry();

    std::map<std::string, Bytes> waiting_;
    std::set<std::string> inTheWay_;
};

}  // namespace qb
