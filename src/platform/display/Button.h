#pragma once

#include <optional>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace qb {

/// A picture on the GPU stage that looks pressed while it is held, and sends the bubbling
/// `TRIGGERED` when the finger lifts over it.
class Button : public Sprite {
public:
    static constexpr EventType<> TRIGGERED{"triggered"};

    /// Without a `down` texture it shrinks a little instead.
    explicit Button(Texture up, Texture down = {});

    double scaleWhenDown;

    const Texture& upState() const { return up_; }

protected:
    void handleEvent(Event& event) override;

private:
    void follow(const Touch& touch);
    void showPressed(bool pressed);

    Texture up_;
    Texture down_;
    Ref<Image> face_;
    std::optional<int> finger_;
};

}  // namespace qb
