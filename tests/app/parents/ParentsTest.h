#pragma once

#include <string>

#include "app/AppTest.h"
#include "drive/ParentsRoute.h"
#include "platform/base/Log.h"
#include "platform/display/GpuStage.h"

namespace qb {

/// Finds its way through the gate and the two pages by touch.
class ParentsTest : public AppTest {
protected:
    static constexpr Point kPageClose = Route::Parents::kPageClose;

    /// Also gives the sample catalogue the few frames that it needs.
    void launch(std::string_view device = "desktop") {
        AppTest::launch(device);
        player->frames(3);
    }

    static std::string yearAged(int age) { return Route::Parents::yearAged(age); }

    Point onGate(Point point) const { return Route::Parents::onGate(*player, point); }
    void focusGate() { Route::Parents::focusGate(*player); }
    void closeGate() { Route::Parents::closeGate(*player); }
    void answerGate(const std::string& year) { Route::Parents::answerGate(*player, year); }
    void passGate() { Route::Parents::passGate(*player); }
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
