/*
 * Finds source SVGs by name and keeps each one parsed. Building a Source walks its tree once to
 * collect ids, styles and defaults, so later lookups need no search. The library owns the sources
 * until it is destroyed, so references and nodes taken from them last as long as it does.
 */
#include "bake/svg/Library.h"

#include "bake/base/Error.h"
#include "bake/base/Text.h"
#include "bake/base/Xml.h"

namespace bake {
namespace {

pugi::xml_document load(const fs::path& file) {
    const std::string text = readFile(file);
    // The blank between two spans of text is content.
    return within(file,
                  [&] { return parseXml(text, pugi::parse_default | pugi::parse_ws_pcdata); });
}

}  // namespace

// Members are built in the order in which the struct declares them: the document must be loaded
// before the rig can read its root.
Source::Source(const fs::path& file) : file(file), document(load(file)), rig(root()) {
    if (!isNamed(root(), "svg")) throw Error(file.string() + " is not an SVG");
    index(root());
}

void Source::index(pugi::xml_node node) {
    // If an id occurs twice, the first element keeps it. For defaults it is the other way round,
    // and the last value counts.
    if (auto id = node.attribute("id")) ids.emplace(id.value(), node);
    if (isNamed(node, "style")) styles.push_back(node);
    if (isNamed(node, "q:defaults")) {
        for (auto variable : node.attributes()) defaults[variable.name()] = variable.value();
    }
    for (pugi::xml_node child : node) index(child);
}

pugi::xml_node Source::element(const std::string& id) const {
    const auto found = ids.find(id);
    if (found == ids.end()) throw Error(file.filename().string() + " has no id " + quote(id));
    return found->second;
}

const Source& Library::open(const fs::path& file) {
    // Held during parsing too, so threads that want the same file at once do not parse it twice.
    const std::scoped_lock lock(mutex_);
    // Normalising the path lets "a/../b.svg" and "b.svg" share an entry. If parsing throws, the
    // entry stays null and the next call tries again.
    auto& source = sources_[file.lexically_normal()];
    if (!source) source = std::make_unique<Source>(file.lexically_normal());
    return *source;
}

const Source& Library::parts(const std::string& name, const Source& user) {
    return openEither(user.file.parent_path() / name, content_ / "parts" / name);
}

const Source& Library::rig(const std::string& name, const Source& user) {
    return openEither(content_ / "cast" / (name + ".svg"),
                      user.file.parent_path() / (name + ".svg"));
}

// Takes no lock itself, since open does and the mutex cannot be locked twice by one thread.
const Source& Library::openEither(const fs::path& first, const fs::path& second) {
    if (fs::exists(first)) return open(first);
    if (fs::exists(second)) return open(second);
    throw Error("there is neither " + first.string() + " nor " + second.string());
}

}  // namespace bake
