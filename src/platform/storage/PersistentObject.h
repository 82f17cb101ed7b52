#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/base/Bytes.h"
#include "platform/base/Result.h"

namespace qb {

/// Named numbers and texts that last from launch to launch, in the storage file "NAME.save".
/// It logs its own failures, so a caller may ignore them.
class PersistentObject {
public:
    using Fields = std::map<std::string, std::variant<double, std::string>>;

    /// The same object for the whole launch. One whose file can't be read opens empty, and that
    /// file is set aside.
    static PersistentObject& open(const std::string& name);

    /// Reads the bytes of a stored object.
    static Result<Fields> parse(ByteView bytes);

    /// The fields as they are stored.
    static std::string text(const Fields& fields);

    PersistentObject(const PersistentObject&) = delete;
    PersistentObject& operator=(const PersistentObject&) = delete;

    /// A field of the wrong type counts as missing, as does a number that is not finite.
    std::optional<double> getNumber(const std::string& field) const;
    std::optional<std::string> getText(const std::string& field) const;

    /// The number without its fraction; missing when an `int` can't hold it.
    std::optional<int> getInt(const std::string& field) const;

    void set(const std::string& field, double number) { fields_[field] = number; }
    void set(const std::string& field, std::string text) { fields_[field] = std::move(text); }

    /// Stores the fields if they have changed. False when that failed; the old file then stays.
    bool flush();

private:
    explicit PersistentObject(const std::string& name);

    Status store();

    std::string fileName_;
    Fields fields_;
    Fields stored_;
    bool unreadableFileInTheWay_ = false;
};

}  // namespace qb
