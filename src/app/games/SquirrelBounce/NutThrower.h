#pragma once

#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/Signal.h"

namespace qb {

/// The heroine on her balcony. She throws once when asked, and then stands ready again.
class NutThrower : public MovieClip {
public:
    explicit NutThrower(std::vector<Texture> frames);

    /// The nut leaves her paw.
    Signal<> released;

    void LaunchNut();
    void advanceTime(double seconds) override;

private:
    bool holdsNut_ = false;
};

}  // namespace qb
