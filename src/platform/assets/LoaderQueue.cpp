/*
 * Holds work back until load starts it on the workers, then delivers the items to their callbacks.
 * An item becomes a pair of functions: one reads and decodes without touching the queue, the other
 * runs afterwards and handles success or failure. A final post brings the caller's `done` behind
 * them.
 */
#include "platform/assets/LoaderQueue.h"

#include <utility>

#include "platform/assets/AssetTree.h"
#include "platform/base/Workers.h"
#include "platform/raster/ImageCodec.h"

namespace qb {

template <class T>
void LoaderQueue::add(LoadSource source, Result<T> (*decode)(Bytes),
                      std::function<void(T)> arrived) {
    // Copies the source, which the next lambda moves away, so this one has to come first.
    const auto work = [source, decode]() -> Result<T> {
        auto bytes = source.read();
        return bytes ? decode(std::move(*bytes)) : Error{bytes.error()};
    };
    const auto deliver = [this, source = std::move(source),
                          arrived = std::move(arrived)](Result<T> item) {
        if (item) return arrived(std::move(*item));
        source.reportFailure(item.error());
        // The callback may cancel the queue or destroy it.
        const Lifetime running = lifetime();
        // A copy, as the handler may destroy the member while it runs.
        const auto failed = failed_;
        failed(source.path());
        if (running.alive()) arrived(T());
    };
    starters_.push_back([this, work, deliver] { workers().run(this, work, deliver); });
}

void LoaderQueue::addImage(LoadSource source, Callback<Ref<BitmapData>> loaded) {
    const std::string name = assetName(source.path());
    add<BitmapData>(
        std::move(source), [](Bytes bytes) { return decodeImage(bytes); },
        [this, name, loaded = std::move(loaded)](BitmapData pixels) {
            pixels.name = name;
            // Stored before the callback, which can thus use getImage. A failed picture is stored
            // as well, empty.
            loaded(images_[name] = make<BitmapData>(std::move(pixels)));
        });
}

// A failed item arrives as a null Xml, which is swapped for an empty document so the callback can
// use it unchecked.
void LoaderQueue::addXml(LoadSource source, Callback<Xml> loaded) {
    add<Xml>(
        std::move(source), [](Bytes bytes) { return parseXml(bytes); },
        [loaded = std::move(loaded)](const Xml& xml) { loaded(xml ? xml : emptyXml()); });
}

void LoaderQueue::addBytes(LoadSource source, Callback<Bytes> loaded) {
    add<Bytes>(
        std::move(source), [](Bytes bytes) -> Result<Bytes> { return bytes; }, std::move(loaded));
}

void LoaderQueue::load(Callback<> done) {
    for (const auto& start : std::exchange(starters_, {})) start();
    workers().post(this, std::move(done));
}

Ref<BitmapData> LoaderQueue::getImage(const std::string& name) const {
    const auto found = images_.find(name);
    return found != images_.end() ? found->second : make<BitmapData>();
}

// The error handler stays set for further use.
void LoaderQueue::cancel() {
    lapseAll();
    starters_.clear();
    images_.clear();
}

}  // namespace qb
