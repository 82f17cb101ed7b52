#include "platform/base/Ref.h"

#include <vector>

namespace qb {
namespace {

int depth = 0;
std::vector<Owner*> setAside;

}  // namespace

DeferredFree::DeferredFree() {
    ++depth;
}

DeferredFree::~DeferredFree() {
    // Freeing one owner may release others, which join the list.
    while (depth == 1 && !setAside.empty()) {
        const Owner* owner = setAside.back();
        setAside.pop_back();
        delete owner;
    }
    --depth;
}

void DeferredFree::release(Owner* owner) {
    owner->lapseAll();
    if (depth > 0) {
        setAside.push_back(owner);
    } else {
        delete owner;
    }
}

}  // namespace qb
