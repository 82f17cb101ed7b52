#pragma once

#include <array>
#include <optional>
#include <string>

namespace qb {

class PersistentObject;

/// One game's five best scores, best first, as kept in the persistent object named by its key.
class ScoreTable {
public:
    static constexpr int kSlots = 5;

    struct Entry {
        int score = 0;
        std::string name;
        bool operator==(const Entry&) const = default;
    };

    explicit ScoreTable(const std::string& gameKey);

    const std::array<Entry, kSlots>& entries() const { return scoresArray_; }

    /// The index that a score would take: below its equals, and never with 0.
    std::optional<int> placeFor(int score) const;
    /// The last entry drops out.
    void insert(int index, Entry entry);
    void save();

private:
    /// A slot without a usable score becomes an empty one, in the persistent object too.
    void checkSavedData();
    void write(int index);

    PersistentObject& gameHS_;
    std::array<Entry, kSlots> scoresArray_;
};

}  // namespace qb
