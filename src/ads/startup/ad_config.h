#pragma once

#include "ads/startup/ads_record.h"

namespace dunmarra {

/// The file in the "localAdConfig" setting, or else the shipped copy. The defaults if that is missing or broken.
Ads readLocalAdConfig();

/// A switch or a delay that is no number keeps its default; a count that is none switches its moment off.
void assignAdConstants(const Ads& ads);

}  // namespace dunmarra
