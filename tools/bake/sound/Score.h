#pragma once

#include "bake/sound/Sound.h"

namespace bake {

struct Performance {
    Sound sound;    ///< Rings on past the end of the score.
    double length;  ///< Of the score itself, closing rests included, in seconds.
};

/// Plays a tune in ABC notation. A wrong note name or a bar of the wrong length is an error.
Performance perform(const std::string& abc);

}  // namespace bake
