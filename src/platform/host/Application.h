#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Service.h"
#include "platform/events/EventDispatcher.h"
#include "platform/host/Device.h"

namespace qb {

/// The app as the operating system sees it. What the app asks of the system is noted here and
/// carried out by the host after the frame.
class Application : public EventDispatcher, public Service<Application> {
public:
    static constexpr EventType<> ACTIVATE{"activate"};

    /// Sent on going to the background, and so also before every way of leaving the app.
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    static constexpr EventType<> BACK_KEY{"backKey"};

    explicit Application(const Device& device) : device(device) {}

    const Device device;

    bool keepAwake = false;
    bool autoOrients = false;

    /// When false, the native stage has no frame events in the background.
    bool executeInBackground = true;

    bool active() const { return active_; }

    /// Opens a link in the browser or the store.
    void openUrl(std::string url) { opened_.push_back(std::move(url)); }
    const std::vector<std::string>& opened() const { return opened_; }

    void exit() { exiting_ = true; }
    bool exiting() const { return exiting_; }

private:
    friend class Runtime;

    bool active_ = true;
    bool exiting_ = false;
    std::vector<std::string> opened_;
};

inline Application& application() {
    return Application::current();
}

}  // namespace qb
