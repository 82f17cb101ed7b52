#pragma once

#include <string>

#include "app/Root.h"
#include "app/SceneTable.h"
#include "app/core/LaunchSettings.h"
#include "platform/storage/PersistentObject.h"

namespace qb {

/// The entry class. Making one starts the app on the runtime; after that it only reacts to the
/// background and foreground, to resizing and to the back key.
class Quillbury : public Owner {
public:
    /// The family names of the header font and the story-text font.
    static constexpr const char* QUILLBURY = "Vantic";
    static constexpr const char* TALLOW = "Tallow Flaired";

    Quillbury(SceneTable scenes, Texture startupPicture, LaunchSettings settings);

    static std::string getAppVersion();

    /// The saved settings: the three volumes and the last name entered.
    static PersistentObject& savedVariablesObject();

    /// Timed analytics events; they do nothing where there is no session.
    static void startTimed(const std::string& eventName);
    static void stopTimed(const std::string& eventName);

    const Root& root() const { return *root_; }

private:
    void listen();
    void WindowActivated();
    void WindowDeactivated();
    void StageResized();
    void HandleKeys(Event& event);

    Ref<Root> root_;
};

}  // namespace qb
