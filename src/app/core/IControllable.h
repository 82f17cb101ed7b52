#pragma once

namespace qb {

/// The life cycle of a widget that its owner drives.
class IControllable {
public:
    virtual ~IControllable() = default;

    virtual bool isInitialized() const = 0;
    virtual bool isPaused() const = 0;
    virtual bool isRunning() const = 0;

    virtual void Destroy() = 0;
    virtual void Pause() = 0;
    virtual void Reset() = 0;
    virtual void Resume() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace qb
