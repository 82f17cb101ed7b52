#pragma once

#include <string>

#include "app/AppTest.h"
#include "app/utils/Parents/Captcha.h"
#include "platform/base/Log.h"
#include "platform/display/GpuStage.h"

namespace qb {

/// Finds its way through the gate and the two pages by touch.
class ParentsTest : public AppTest {
protected:
    static constexpr Point kPageClose{1155, 40};

    /// Also gives the sample catalogue the few frames that it needs.
    void launch(std::string_view device = "desktop") {
        AppTest::launch(device);
        player->frames(3);
    }

    static std::string yearAged(int age) { return std::to_string(Captcha::currentYear() - age); }

    /// From a point on the gate's picture to the design stage, wherever the gate is just now.
    Point onGate(Point point) const {
        const State now = state();
        EXPECT_TRUE(now.shows("captcha"));
        return now.shows("captcha") ? now.image("captcha")->centre - Point{383, 205} + point
                                    : Point{};
    }
    void focusGate() { player->tap(onGate({396, 275})); }
    void closeGate() { player->tap(onGate({716, 47})); }
    void answerGate(const std::string& year) {
        focusGate();
        player->type(year);
        player->tap(onGate({397, 367}));
    }
    void passGate() { answerGate(yearAged(40)); }
    void failGate() { answerGate(yearAged(5)); }

    void openParentsPage() {
        player->tap(Route::kParents);
        passGate();
        ASSERT_TRUE(state().shows("ForParents"));
    }

    void openMoreApps() {
        player->tap(Route::kApps);
        if (state().shows("captcha")) passGate();
    }

    /// Nothing is left on the native layer, and the menu shows and answers.
    void expectTheMenu() {
        EXPECT_EQ(gpuStage().overlay().numChildren(), 0);
        EXPECT_TRUE(gpuStage().layerVisible);
        player->tap(Route::kOptions);
        tapImage("Dialog_Button_Normal_s");
    }

    std::string lastLink() const { return state().opened.empty() ? "" : state().opened.back(); }

    LogCapture log;
};

}  // namespace qb
