/*
 * Keeps named fields in memory and mirrors them to a small XML file through `Storage`. `open`
 * creates an object on first use, and its constructor loads the file with `parse`. Setters change
 * `fields_` alone; `flush` compares it with `stored_`, the content last known to be on disk, and
 * writes through `store` when they differ. A file that can't be read is moved aside before
 * anything is written in its place.
 */
#include "platform/storage/PersistentObject.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>

#include "platform/assets/Xml.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/storage/Storage.h"

namespace qb {
namespace {

constexpr std::string_view kRoot = "Fields";
constexpr std::string_view kNumber = "Number";
constexpr std::string_view kText = "Text";

struct OpenObjects {
    std::map<std::string, std::unique_ptr<PersistentObject>> byName;
};

// The whole text must be a finite number: `12px` fails because characters are left over, `1e999`
// because it is out of range, and `inf` at the last test.
std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// The shortest text that reads back as the same number.
std::string numberText(double number) {
    // The longest shortest-form double has 24 characters, so 32 are enough. `to_chars` adds no
    // final zero, hence the end pointer.
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

template <class T>
std::optional<T> fieldAs(const PersistentObject::Fields& fields, const std::string& name) {
    const auto found = fields.find(name);
    if (found == fields.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

}  // namespace

PersistentObject& PersistentObject::open(const std::string& name) {
    // The map owns the objects, so every caller with the same name shares one set of fields,
    // including changes not yet flushed. The constructor is private, which rules out
    // `make_unique`.
    auto& object = perRun<OpenObjects>().byName[name];
    if (!object) object.reset(new PersistentObject(name));
    return *object;
}

Result<PersistentObject::Fields> PersistentObject::parse(ByteView bytes) {
    const auto document = parseXml(bytes);
    if (!document) return Error{document.error()};
    const pugi::xml_node root = (*document)->document_element();
    if (root.name() != kRoot) return Error{"Not a persistent object"};

    // One odd field is no reason to lose the others.
    Fields fields;
    // Elements of other kinds and numbers that don't parse are skipped. When a name occurs twice,
    // the later usable field wins.
    for (const pugi::xml_node field : root.children()) {
        const std::string name = field.attribute("name").value();
        const std::string value = field.attribute("value").value();
        if (field.name() == kText) {
            fields[name] = value;
        } else if (const auto number = parseNumber(value); number && field.name() == kNumber) {
            fields[name] = *number;
        }
    }
    return fields;
}

std::string PersistentObject::text(const Fields& fields) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot.data());
    for (const auto& [name, value] : fields) {
        const auto* text = std::get_if<std::string>(&value);
        pugi::xml_node field = root.append_child(text ? kText.data() : kNumber.data());
        field.append_attribute("name") = name.c_str();
        field.append_attribute("value") =
            (text ? *text : numberText(std::get<double>(value))).c_str();
    }
    return xmlText(document);
}

PersistentObject::PersistentObject(const std::string& name) : fileName_(name + ".save") {
    // No file is the normal state before the first save, so it is not logged.
    if (!storage().exists(fileName_)) return;
    const auto bytes = storage().read(fileName_);
    const auto fields = bytes ? parse(*bytes) : Error{bytes.error()};
    if (fields) {
        // Setting both copies makes a freshly loaded object count as unchanged, so a `flush`
        // without edits writes nothing.
        fields_ = stored_ = *fields;
        return;
    }
    const auto newName = storage().setAside(fileName_);
    // When the move fails, the flag makes `store` try again before it writes, so the unreadable
    // file is not overwritten.
    unreadableFileInTheWay_ = !newName;
    logError("Cannot read '" + fileName_ + "': " + fields.error() +
             (newName ? "; kept as '" + *newName + "'" : ""));
}

std::optional<double> PersistentObject::getNumber(const std::string& field) const {
    const auto number = fieldAs<double>(fields_, field);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::string> PersistentObject::getText(const std::string& field) const {
    return fieldAs<std::string>(fields_, field);
}

std::optional<int> PersistentObject::getInt(const std::string& field) const {
    using Limits = std::numeric_limits<int>;
    const auto number = getNumber(field);
    // The cast is undefined for values outside the range, so they are refused first; `getNumber`
    // has already removed NaN, which would pass both comparisons. The cast drops the fraction
    // towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (!number || *number < Limits::min() || *number > Limits::max()) return std::nullopt;
    return static_cast<int>(*number);
}

bool PersistentObject::flush() {
    if (fields_ == stored_) return true;
    if (const Status status = store(); !status) {
        logError("Cannot save '" + fileName_ + "': " + status.error());
        return false;
    }
    // Updated after a successful write alone, so a failed `flush` is tried again at the next call.
    stored_ = fields_;
    return true;
}

Status PersistentObject::store() {
    if (unreadableFileInTheWay_ && storage().exists(fileName_)) {
        // Giving up here keeps the unreadable file, at the price of not saving the fields.
        if (const auto moved = storage().setAside(fileName_); !moved) return Error{moved.error()};
    }
    unreadableFileInTheWay_ = false;
    return storage().write(fileName_, asBytes(text(fields_)));
}

}  // namespace qb
