#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/LoadSource.h"
#include "platform/assets/Xml.h"
#include "platform/base/Callback.h"
#include "platform/base/Ref.h"
#include "platform/raster/BitmapData.h"

namespace qb {

/// Loads pictures for the native layer, XML and plain bytes on the workers. Its loads end when it
/// goes, which it may do inside any of its callbacks.
///
///     queue_.addImage(fromAssets("textures/Video/BG.png"), {this, &Video::showBackground});
///     queue_.addImage(fromStorage("Page_1.png"));
///     queue_.load({this, &Video::build});
///
/// Items arrive in the order in which they were added. One that fails is logged here and reported
/// to `onError`; unless that cancels, it then arrives as an empty one.
class LoaderQueue : public Owner {
public:
    /// The picture is named by its file name without the extension.
    void addImage(LoadSource source, Callback<Ref<BitmapData>> loaded = {});
    void addXml(LoadSource source, Callback<Xml> loaded);
    void addBytes(LoadSource source, Callback<Bytes> loaded);

    /// Receives the path of each item that fails.
    void onError(Callback<const std::string&> failed) { failed_ = std::move(failed); }

    /// Starts what has been added since the last call. `done` comes once, between frames, after
    /// the last of those items.
    void load(Callback<> done = {});

    /// A picture that has arrived, by name; an empty one for any other name.
    Ref<BitmapData> getImage(const std::string& name) const;

    /// No more callbacks come, and all that the queue holds is let go. It may be used again.
    void cancel();

private:
    template <class T>
    void add(LoadSource source, Result<T> (*decode)(Bytes), std::function<void(T)> arrived);

    std::vector<std::function<void()>> starters_;
    std::map<std::string, Ref<BitmapData>> images_;
    Callback<const std::string&> failed_;
};

}  // namespace qb
