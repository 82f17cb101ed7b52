/*
 * Has the up picture keep its pixels, whose alpha covers() reads.
 */
#include "app/utils/ButtonAlpha.h"

#include <utility>

namespace qb {

ButtonAlpha::ButtonAlpha(Texture up, Texture down) : Button(std::move(up), std::move(down)) {
    upState().keepPixels();
}

}  // namespace qb
