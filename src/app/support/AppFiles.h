#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"
#include "platform/base/Result.h"
#include "platform/raster/BitmapData.h"

/// The app's version, its files, and pictures from elsewhere.
namespace qb::clsSupport {

std::string getAppVersion();

/// A file of the asset tree.
Result<std::string> ReadTextFile(const std::string& fileName);

/// Both are about files in storage.
bool FileExists(const std::string& fileName);
void DeleteFile(const std::string& fileName);

/// Receives the picture and the address that it came from.
using ImageLoaded = Callback<Ref<BitmapData>, const std::string&>;

/// Loads from a web address, a `file:` address or a path in the asset tree. When that fails, the
/// reason is logged and the callback never comes.
void LoadExternalImage(const std::string& address, const ImageLoaded& loaded);

}  // namespace qb::clsSupport
