/*
 * Turns a payout text into parallel lists of ids and amounts, where the same index in both makes
 * one pair. The text is split at the spaces first and the pieces are then read two by two; the
 * first bad piece refuses the whole text, so no partial credit comes back.
 */
#include "game/services/Payout.h"

#include <fmt/format.h>

#include <charconv>

namespace atlas {
namespace {

constexpr int kLastId = PayoutCredit::kLives;

bool integer(std::string_view piece, int& out) {
  const char* end = piece.data() + piece.size();
  const auto [ptr, ec] = std::from_chars(piece.data(), end, out);
  // The whole piece must be used up: "5x" stops before the end, and a number too large for int
  // sets ec.
  return ec == std::errc() && ptr == end && !piece.empty();
}

std::optional<PayoutCredit> refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

bool PayoutCredit::livesOnly() const {
  bool lives = false;
  for (size_t k = 0; k < ids.size(); ++k) {
    // Pairs that give nothing are passed over, so "3 5 0 0" counts as lives only and "3 5 0 1"
    // does not.
    if (amounts[k] <= 0) continue;
    if (ids[k] != kLives) return false;
    lives = true;
  }
  return lives;
}

std::optional<PayoutCredit> parsePayout(std::string_view text, std::string* why) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0;;) {
    const size_t space = text.find(' ', start);
    pieces.push_back(text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  // "0 20 3 5" has 4 pieces and so 2 pairs. An empty text still gives one empty piece, hence 0
  // pairs, and is refused.
  const size_t pairs = pieces.size() / 2;
  if (pairs == 0) return refuse(why, fmt::format("the payout \"{}\" holds no pair of id and amount", text));
  PayoutCredit credit;
  for (size_t k = 0; k < pairs; ++k) {
    int id = 0, amount = 0;
    if (!integer(pieces[2 * k], id) || !integer(pieces[2 * k + 1], amount))
      return refuse(why,
                    fmt::format("the payout \"{}\" has a piece that is not a whole number (pair {})", text, k + 1));
    if (id < 0 || id > kLastId)
      return refuse(why, fmt::format("the payout \"{}\" names the id {}, which is no joker and not lives", text, id));
    credit.ids.push_back(id);
    credit.amounts.push_back(amount);
  }
  return credit;
}

}  // namespace atlas
