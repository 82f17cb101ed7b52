#pragma once

#include <string>

#include "platform/base/Bytes.h"
#include "platform/events/EventDispatcher.h"

/// Listeners, clamping and files in storage.
namespace qb::Utils {

/// Both do nothing for a null dispatcher. A listener never keeps its owner alive.
template <class Pointer, class E, class O, class F>
void addHandler(const Pointer& dispatcher, EventType<E> type, O* owner, F listener,
                int priority = 0) {
    if (dispatcher) dispatcher->addEventListener(type, owner, listener, priority);
}

template <class Pointer, class E, class O, class Method>
void removeHandler(const Pointer& dispatcher, EventType<E> type, O* owner, Method listener) {
    if (dispatcher) dispatcher->removeEventListener(type, owner, listener);
}

/// With `min` above `max` the result is `max`.
template <class T>
constexpr T Clamp(T number, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    const T raised = number < min ? min : number;
    return raised > max ? max : raised;
}

/// These log a failure and carry on. A failed save keeps the old file and answers false; a failed
/// load gives "".
bool saveBinaryFile(ByteView bytes, const std::string& fileName);
bool saveStringFile(std::string_view text, const std::string& fileName);
std::string loadStringFile(const std::string& fileName);
void deleteFile(const std::string& fileName);

bool fileExists(const std::string& name);
bool appFileExists(const std::string& name);

}  // namespace qb::Utils
