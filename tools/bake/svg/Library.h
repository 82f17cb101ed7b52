#pragma once

#include <memory>
#include <mutex>

#include "bake/base/Files.h"
#include "bake/svg/Rig.h"
#include "bake/svg/Template.h"

namespace bake {

/// A parsed source SVG.
struct Source {
    explicit Source(const fs::path& file);

    pugi::xml_node root() const { return document.document_element(); }
    pugi::xml_node element(const std::string& id) const;

    fs::path file;
    pugi::xml_document document;
    Rig rig;
    Variables defaults;
    std::map<std::string, pugi::xml_node> ids;
    std::vector<pugi::xml_node> styles;

private:
    void index(pugi::xml_node node);
};

/// Finds source SVGs and parses each once. Threads may share it.
class Library {
public:
    explicit Library(fs::path content) : content_(std::move(content)) {}

    const fs::path& content() const { return content_; }

    const Source& open(const fs::path& file);

    /// The file of that name beside `user`, or else in parts/.
    const Source& parts(const std::string& name, const Source& user);

    /// The rig of that name in cast/, or else beside `user`.
    const Source& rig(const std::string& name, const Source& user);

private:
    const Source& openEither(const fs::path& first, const fs::path& second);

    fs::path content_;
    std::mutex mutex_;
    std::map<fs::path, std::unique_ptr<Source>> sources_;
};

}  // namespace bake
