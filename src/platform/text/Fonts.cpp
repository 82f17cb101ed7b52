/*
 * Shares outline fonts by path and looks fonts up by name, where a later registration under the
 * same name replaces the earlier one.
 */
#include "platform/text/Fonts.h"

#include <utility>

#include "platform/text/OutlineFont.h"

namespace qb {

void Fonts::registerFont(std::string family, std::filesystem::path file) {
    Ref<const Font>& font = byFile_[file];
    if (!font) font = make<OutlineFont>(std::move(file));
    if (!default_) default_ = font;
    byName_[std::move(family)] = font;
}

void Fonts::registerBitmapFont(std::string name, Ref<Font> font) {
    if (font) byName_[std::move(name)] = std::move(font);
}

Ref<const Font> Fonts::find(std::string_view name) const {
    if (const auto found = byName_.find(name); found != byName_.end()) return found->second;
    // With no default yet, each call makes a new font without a file, which has no glyphs.
    return default_ ? default_ : make<OutlineFont>(std::filesystem::path());
}

}  // namespace qb
