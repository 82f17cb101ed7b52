#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/Ref.h"
#include "platform/base/Service.h"
#include "platform/text/Font.h"
#include "platform/text/TextSheet.h"

namespace qb {

/// The fonts that a `TextFormat` can name.
class Fonts : public Service<Fonts> {
public:
    /// The file is opened on first use, and once however many families name it. The first family
    /// registered is the default font.
    void registerFont(std::string family, std::filesystem::path file);

    /// Takes a `BitmapFont`.
    void registerBitmapFont(std::string name, Ref<Font> font);

    /// Never null: an unknown name gives the default font.
    Ref<const Font> find(std::string_view name) const;

    /// Where texts set in outline fonts keep their pictures.
    TextSheet sheet;

private:
    std::map<std::string, Ref<const Font>, std::less<>> byName_;
    std::map<std::filesystem::path, Ref<const Font>> byFile_;
    Ref<const Font> default_;
};

inline Fonts& fonts() {
    return Fonts::current();
}

}  // namespace qb
