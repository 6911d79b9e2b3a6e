#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace atlas {

// What a shop product pays: pairs of joker id (0 to 2, or 3 for lives) and amount.
struct PayoutCredit {
  std::vector<int> ids;
  std::vector<int> amounts;

  static constexpr int kLives = 3;
  // Whether it gives lives and nothing else.
  bool livesOnly() const;
};

// Reads a payout text: integers separated by single spaces, in pairs of id and amount; an odd last
// piece is not read. Nothing, with the reason in `why`, when a piece that is read is not an integer
// (an empty piece from two spaces in a row, a word), an id is outside 0 to 3, or there is no pair.
std::optional<PayoutCredit> parsePayout(std::string_view text, std::string* why = nullptr);

}  // namespace atlas
