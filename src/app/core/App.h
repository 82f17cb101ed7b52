#pragma once

#include <functional>
#include <string>

#include "platform/display/Sprite.h"

namespace qb {

/// The log call of the shared classes.
class App {
public:
    App() = delete;

    struct Settings {
        std::function<void(const std::string& message, bool debug)> logFunc;
    };

    static void Setup(Sprite* main, Settings settings);
    static Sprite* main();

    /// Without a log function, a message goes to the debug trace and a debug message is dropped.
    static void Log(const std::string& message, bool debug = false);
};

}  // namespace qb
