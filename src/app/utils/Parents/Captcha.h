#pragma once

#include "app/utils/Parents/PageHolder.h"
#include "platform/assets/LoaderQueue.h"
#include "platform/text/TextInput.h"

namespace qb {

/// The gate that asks for a year of birth, to keep children from the parents' area and from links.
/// It remembers nothing.
class Captcha : public Sprite {
public:
    enum class Answer { Passed, Failed, Closed };

    /// The container has the coordinates of a `PageHolder`. The callback comes once, after the gate
    /// has gone, unless the container goes first.
    static void Show(Callback<Answer> callback, Sprite& container);

    /// Goes without an answer.
    void Hide() { removeFromParent(true); }

    /// Whether the typed year is that of a grown-up's birth.
    static bool passes(std::string_view typed, int currentYear);
    static int currentYear();

    explicit Captcha(Callback<Answer> callback);

private:
    void build(Ref<BitmapData> picture);
    void addInput();
    void keepClearOfKeyboard();
    void finish(Answer answer);

    Callback<Answer> callback_;
    LoaderQueue loader;
    Ref<Veil> MouseIntercept;
    Ref<Sprite> msgBox;
    Ref<TextInput> tf;
    double oldY = 0;
    bool fingerDown_ = false;
};

}  // namespace qb
