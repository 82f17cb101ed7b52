/*
 * Pairs a width with a height; destroying it zeroes both.
 */
#pragma once

namespace qb {

struct clsSize {
    double width = 0;
    double height = 0;

    void destroy() { *this = {}; }
};

}  // namespace qb
