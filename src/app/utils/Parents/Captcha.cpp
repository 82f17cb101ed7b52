/*
 * Runs an age gate from a touch-blocking veil to one answer. Show() adds the gate to a container,
 * the constructor loads the picture, and build() then lays out the year field and the two hot
 * spots. Both hot spots lead to finish(), which removes the gate and then reports; OK has passes()
 * judge the typed year first.
 */
#include "app/utils/Parents/Captcha.h"

#include <charconv>
#include <ctime>
#include <utility>

#include "app/core/App.h"
#include "app/core/DeviceInfo.h"
#include "app/utils/Parents/OverlayButton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/NativeStage.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr int kBornAfter = 1900;
constexpr int kYoungest = 18;
// The first age that is refused, while kYoungest is the first that is accepted.
constexpr int kTooOld = 110;

constexpr const char* kPicture = "MoreApps/captcha/captcha.png";
constexpr Point kCentre{512, 384};

/// Places on the picture.
struct CaptchaConfig {
    static constexpr Rect closeRect{668, 0, 97, 95};
    static constexpr Rect okRect{300, 324, 194, 86};
    static constexpr Point textPos{296, 250};
};

constexpr double kInputWidth = 200;
constexpr double kInputHeight = 50;

constexpr double kSelectDelay = 0.1;
constexpr double kKeyboardShift = 200;

}  // namespace

void Captcha::Show(Callback<Answer> callback, Sprite& container) {
    if (!callback) return App::Log("Null callback in Captcha.Show()");
    container.add<Captcha>(std::move(callback));
}

// The age is the plain difference of years, without regard to the birthday. In 2024 the years 1915
// (109) to 2006 (18) pass, while 1914 (110) and 2007 (17) fail.
bool Captcha::passes(std::string_view typed, int currentYear) {
    const char* end = typed.data() + typed.size();
    int year = 0;
    // Empty input also ends at `end`, but leaves the year at 0, which the second test refuses. A
    // number too large for an int is refused in the same way.
    if (std::from_chars(typed.data(), end, year).ptr != end || year <= kBornAfter) return false;
    const int age = currentYear - year;
    return age >= kYoungest && age < kTooOld;
}

int Captcha::currentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900.
    return local.tm_year + 1900;
}

Captcha::Captcha(Callback<Answer> callback)
    : callback_(std::move(callback)), MouseIntercept(add<Veil>()), msgBox(add<Sprite>()) {
    // Nothing shows until the picture is there, but the veil takes touches from the start.
    MouseIntercept->alpha = 0;
    loader.addImage(fromAssets(kPicture), {this, &Captcha::build});
    loader.load();
}

void Captcha::build(Ref<BitmapData> picture) {
    MouseIntercept->alpha = Veil::kAlpha;
    // Must come before the next line, which moves the picture away.
    msgBox->moveTo(kCentre - picture->rect().centre());
    msgBox->add<Bitmap>(std::move(picture));
    addInput();
    OverlayButton::Add(*msgBox, CaptchaConfig::closeRect,
                       {this, [this] { finish(Answer::Closed); }});
    OverlayButton::Add(
        *msgBox, CaptchaConfig::okRect,
        {this,
         [this] { finish(passes(tf->text(), currentYear()) ? Answer::Passed : Answer::Failed); }});
    // Needs the field from addInput() and the box in its final place, since it remembers the box's
    // y.
    if (deviceInfo().platform == DeviceInfo::PLATFORM_ANDROID) keepClearOfKeyboard();
}

void Captcha::addInput() {
    tf = msgBox->place<TextInput>(CaptchaConfig::textPos, kInputWidth, kInputHeight,
                                  TextFormat{.size = 48});
    tf->border = kBlack;
    tf->background = kWhite;
    tf->maxChars = 4;
    tf->allowedChars = "1234567890";
    tf->addEventListener(TextInput::FOCUS_IN, this, [this] {
        tweens().delayedCall(kSelectDelay, tf.get(), &TextInput::selectAll);
    });
    // Digits that beat the selection must not be replaced by the next one.
    tf->addEventListener(TextInput::CHANGE, this,
                         [this] { tweens().killDelayedCallsTo(tf.get(), &TextInput::selectAll); });
}

void Captcha::keepClearOfKeyboard() {
    oldY = msgBox->y;
    // Shifted from the remembered y and not from the current one, so a repeated event does not
    // push the box up further.
    tf->addEventListener(TextInput::SOFT_KEYBOARD_SHOWN, this,
                         [this] { msgBox->y = oldY - kKeyboardShift; });

    // A press on OK takes the focus away. The box waits for that finger to lift before it drops
    // back, or the release would miss the button.
    addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { fingerDown_ = true; });
    // Listens on the stage, because the finger may lift outside the gate.
    nativeStage().addEventListener(MouseEvent::MOUSE_UP, this, [this] { fingerDown_ = false; });
    addEventListener(EnterFrameEvent::ENTER_FRAME, this, [this] {
        if (!tf->hasFocus() && !fingerDown_) msgBox->y = oldY;
    });
}

void Captcha::finish(Answer answer) {
    // Copied first because Hide() disposes of this gate and callback_ with it; nothing after
    // Hide() may touch a member.
    const Callback<Answer> callback = callback_;
    Hide();
    callback(answer);
}

}  // namespace qb
