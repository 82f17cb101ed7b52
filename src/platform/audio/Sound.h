#pragma once

#include <string>

#include "platform/audio/SoundChannel.h"
#include "platform/base/Bytes.h"
#include "platform/base/Ref.h"
#include "platform/base/Result.h"

namespace qb {

struct Mp3File;

/// A loaded recording. It stays compressed, and each play decodes it as it goes.
class Sound {
public:
    /// The empty sound, which stands in for a missing one and plays nothing.
    Sound() = default;

    /// Safe on a worker.
    static Result<Ref<Sound>> fromMp3(std::string name, Bytes bytes);

    const std::string& name() const { return name_; }
    double seconds() const;

    /// 0 and 1 `loops` both play once. The play goes on even if this object goes.
    SoundChannel play(double startMs = 0, int loops = 0, double volume = 1) const;

private:
    std::string name_;
    Ref<const Mp3File> file_;
};

}  // namespace qb
