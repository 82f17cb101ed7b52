#pragma once

namespace qb {

/// How fat the rat has grown. It lasts from round to round.
class Appetite {
public:
    /// However large a helping is, it adds one size at most; the rest counts towards the next.
    void eat(int points) {
        ratFatLevel += points;
        if (ratFatLevel > kPointsPerSize) {
            ratFatLevel -= kPointsPerSize;
            ++size_;
        }
    }

    int size() const { return size_; }

private:
    static constexpr int kPointsPerSize = 20;

    int ratFatLevel = 0;
    int size_ = 0;
};

}  // namespace qb
