#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/display/TextureSource.h"
#include "platform/geom/Rect.h"

namespace qb {

/// A named rectangle of a picture; cheap to copy. The default one is empty and draws nothing.
class Texture {
public:
    Texture() = default;
    explicit Texture(Ref<TextureSource> source, std::string name = {});

    /// Follows later changes to the pixels, and takes their name.
    static Texture fromBitmapData(Ref<BitmapData> pixels);
    static Texture fromColor(int width, int height, Argb color);

    /// The part of this texture in `area`, cut to its edges.
    Texture subTexture(const IntRect& area, std::string name = {}) const;

    bool empty() const { return region().empty(); }
    int width() const { return region().width; }
    int height() const { return region().height; }
    const std::string& name() const { return data().name; }

    /// Null for the default texture.
    const Ref<TextureSource>& source() const { return data().source; }
    const IntRect& region() const { return data().region; }

    /// 0 to 255, and 0 outside the texture. Call `keepPixels` early to make the first read quick.
    unsigned alphaAt(Point point) const;
    void keepPixels() const;

private:
    struct Data {
        Ref<TextureSource> source;
        IntRect region;
        std::string name;
    };

    const Data& data() const { return data_ ? *data_ : kNoData; }

    static const Data kNoData;
    Ref<const Data> data_;
};

}  // namespace qb
