#pragma once

#include <vector>

#include "app/core/AppInfo.h"
#include "app/core/DeviceInfo.h"
#include "app/utils/Parents/Catalogue.h"
#include "app/utils/Parents/PromoSettings.h"

namespace qb {

/// The apps of a catalogue that can be had on a device, this app aside. The first is the featured
/// one. Logs why each of the others is left out.
std::vector<AppInfo> listApps(const Catalogue& catalogue, const DeviceInfo& device,
                              const PromoSettings& settings);

}  // namespace qb
