#pragma once

#include "app/scenes/ColoringBook/Gpu/Labels.h"
#include "platform/assets/AssetManager.h"

namespace qb::gpubook {

/// Asks before the whole page is erased.
class YesNoBox : public Sprite {
public:
    YesNoBox(const AssetManager& assets, const Labels& labels);

    bool active() const { return Yes_No_Box_Active; }
    void Show_Yes_No_Box_Button();
    void Hide_Yes_No_Box_Button();

    /// Either answer closes the box. True for "Yes".
    bool Click_Skip_Yes_No_Box_Button(Point onStage);

private:
    Ref<DisplayObject> yes_;
    Ref<DisplayObject> no_;
    bool Yes_No_Box_Active = false;
};

}  // namespace qb::gpubook
