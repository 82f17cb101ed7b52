#pragma once

#include <dlfcn.h>

namespace qb {

/// A system library loaded on demand, so that start-up does not pay for it. It is never unloaded,
/// as threads of its own may still be running.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* fileName) : handle_(::dlopen(fileName, RTLD_LAZY)) {}

    /// Null when the library or the function is missing.
    template <class Function>
    Function* find(const char* name) {
        void* address = handle_ ? ::dlsym(handle_, name) : nullptr;
        if (!address) lacksFunction_ = true;
        return reinterpret_cast<Function*>(address);
    }

    /// True when the library and every function asked for so far were found.
    bool complete() const { return handle_ && !lacksFunction_; }

private:
    void* handle_;
    bool lacksFunction_ = false;
};

}  // namespace qb

/// Declares a pointer with the name and type of one of the library's functions.
// NOLINTNEXTLINE(bugprone-macro-parentheses): `name` is being declared
#define QB_IMPORT(library, name) decltype(&::name) name = (library).find<decltype(::name)>(#name)
