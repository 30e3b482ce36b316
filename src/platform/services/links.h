#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Hands addresses to the browser or the app store. Only the real program really does; all keep a record.
namespace dunmarra::links {

/// Addresses can come from a downloaded configuration, so all but web and store addresses are refused, with a log
/// line. An empty one, which is a setting left blank, is passed over in silence. True when it was opened.
bool open(std::string_view address);

/// The setting "links.storePrefix" followed by the package id; empty when either is.
std::string storePage(std::string_view packageId);

/// Every address opened in this run, oldest first.
const std::vector<std::string>& opened();

}  // namespace dunmarra::links
