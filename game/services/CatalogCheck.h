#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace atlas {

// Checks the product catalogue the way the shop reads it, and more: it can be read; every product has a
// payout whose text is well formed (pairs of an id 0 to 3 and a positive amount, single spaces, nothing
// left over); every product has its title, description and price in both languages; every product a
// shop button names (`buttonIds`) is there. One line per problem, then a summary; the number of problems.
int checkCatalog(const std::filesystem::path& file, const std::vector<std::string>& buttonIds, std::ostream& out);

}  // namespace atlas
