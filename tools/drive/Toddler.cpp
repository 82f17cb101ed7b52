/*
 * Spends a budget of seconds on random play in one place, visit after visit. Each visit enters the
 * place, plays in bursts until the scene changes or the bursts or seconds run out, returns to the
 * menu and then looks for logged errors and missing assets. The first failure ends the run, with
 * the app's state added to the message.
 */
#include "drive/Toddler.h"

#include <algorithm>

#include "drive/Monkey.h"
#include "drive/WayHome.h"
#include "platform/base/FrameClock.h"

namespace qb {
namespace {

constexpr int kLongestBurst = 8;
// With bursts of at most 8 seconds, a visit plays for no more than 240.
constexpr int kMostBurstsAVisit = 30;

}  // namespace

// Only a reference to `place` is kept, so it must outlive the toddler.
Toddler::Toddler(const Place& place, const Device& device, std::uint64_t seed)
    : place_(place), random_(seed) {
    options_.runtime.device = device;
    options_.runtime.storage = folder_.path() / "storage";
    options_.app.tutorialDue = place.visit == Place::Visit::OnceALaunch;
}

Status Toddler::play(int seconds) {
    for (secondsLeft_ = seconds; secondsLeft_ > 0;) {
        if (!player_ || place_.visit == Place::Visit::OnceALaunch) launch();
        if (const Status visited = visit(); !visited) {
            return Error{visited.error() + " at " + player_->state().json()};
        }
    }
    return kOk;
}

void Toddler::launch() {
    // Assigning alone would build the new player while the old one was still alive, with both on
    // the same storage folder.
    player_.reset();
    options_.runtime.seed = random_.below(1'000'000'000);
    player_ = std::make_unique<Player>(options_);
}

Status Toddler::visit() {
    if (!place_.enter(*player_)) return Error{"No way in"};

    const std::string scene(player_->sceneName());
    for (int bursts = 1 + random_.below(kMostBurstsAVisit);
         bursts > 0 && secondsLeft_ > 0 && player_->sceneName() == scene; --bursts) {
        // Capped by what is left, so the budget ends at exactly 0: with 3 seconds left, a burst of
        // 8 becomes 3.
        const int seconds = std::min(1 + random_.below(kLongestBurst), secondsLeft_);
        // Only the last burst may leave, or few visits would get far.
        const auto shunned = bursts > 1 ? wayOut(player_->state()) : std::nullopt;
        Monkey(*player_, random_, shunned).play(seconds * kFrameRate);
        player_->host().draw();
        secondsLeft_ -= seconds;
    }
    if (!returnToMenu(*player_)) return Error{"No way home"};
    return check();
}

Status Toddler::check() const {
    if (!log_.errors.empty()) return Error{log_.errors.front()};
    if (!player_->state().missingAssets.empty()) return Error{"An asset is missing"};
    return kOk;
}

}  // namespace qb
