#pragma once

#include <string>
#include <vector>

namespace ZKT::Nuvra::Maps {
class NuvraMap;
}

namespace ZKT::Test {

/// What the map shows of each place on its page, a line for each: the place's name and the names of the
/// pictures that it draws, in their order.
std::vector<std::string> DescribeMapPlaces(const Nuvra::Maps::NuvraMap& map);

/// The places of the map's page that draw the picture of that name.
std::vector<std::string> MapPlacesShowing(const Nuvra::Maps::NuvraMap& map, const std::string& picture);

} // namespace ZKT::Test
