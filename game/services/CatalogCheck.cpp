/*
 * Gathers the faults of a product catalogue into one list and prints it at the end, so a single
 * run shows them together. checkCatalog starts from the problems the catalogue parser found, then
 * adds those of each product's payout and texts, and last the shop buttons whose product is
 * absent. The return value is the length of that list, so 0 means the check passed.
 */
#include "game/services/CatalogCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/platform/ProductCatalog.h"
#include "game/services/Payout.h"

namespace atlas {
namespace {

constexpr const char* kLanguages[] = {"EN", "TR"};

void payoutProblems(const engine::CatalogProduct& p, std::vector<std::string>& problems) {
  if (p.payouts.empty()) {
    problems.push_back(fmt::format("\"{}\" has no payout", p.id));
    return;
  }
  // Only the first payout is checked, as it is the one IAPUtility credits.
  const std::string& text = p.payouts.front().data;
  std::string why;
  const auto credit = parsePayout(text, &why);
  if (!credit) {
    problems.push_back(fmt::format("\"{}\": {}", p.id, why));
    return;
  }
  // parsePayout drops an odd last piece silently, so the pieces are counted again here as spaces
  // plus one. "0 5 1" has 3 pieces but gives one pair, and 2 is not 3; a trailing space is caught
  // the same way.
  if (credit->ids.size() * 2 != static_cast<size_t>(std::count(text.begin(), text.end(), ' ') + 1))
    problems.push_back(fmt::format("\"{}\": the payout \"{}\" has a piece left over after its pairs", p.id, text));
  // parsePayout accepts zero and negative amounts, so they have to be caught here.
  for (size_t k = 0; k < credit->amounts.size(); ++k)
    if (credit->amounts[k] <= 0)
      problems.push_back(
          fmt::format("\"{}\": the payout \"{}\" gives {} of id {}", p.id, text, credit->amounts[k], credit->ids[k]));
}

void textProblems(const engine::CatalogProduct& p, std::vector<std::string>& problems) {
  for (const char* lang : kLanguages) {
    auto it = p.metadata.find(lang);
    if (it == p.metadata.end()) {
      problems.push_back(fmt::format("\"{}\" has no store texts in {}", p.id, lang));
      continue;
    }
    const engine::ProductMetadata& m = it->second;
    if (m.localizedTitle.empty() || m.localizedDescription.empty() || m.localizedPriceString.empty())
      problems.push_back(fmt::format("\"{}\" lacks its title, description or price in {}", p.id, lang));
  }
}

}  // namespace

int checkCatalog(const std::filesystem::path& file, const std::vector<std::string>& buttonIds, std::ostream& out) {
  std::vector<std::string> problems;
  std::ifstream in(file);
  engine::ProductCatalog catalog;
  if (!in) {
    problems.push_back("the catalogue cannot be read");
  } else {
    std::stringstream text;
    text << in.rdbuf();
    catalog = engine::ProductCatalog::parse(text.str());
    problems = catalog.problems;
  }
  for (const engine::CatalogProduct& p : catalog.products) {
    payoutProblems(p, problems);
    textProblems(p, problems);
  }
  // After a failed read the catalogue is empty, so each button id is reported as well.
  for (const std::string& id : buttonIds)
    if (!catalog.find(id)) problems.push_back(fmt::format("the shop's button \"{}\" names no product", id));
  const std::string name = file.filename().string();
  for (const std::string& p : problems) out << name << ": " << p << '\n';
  if (problems.empty())
    out << fmt::format("Catalogue check passed: {} products\n", catalog.products.size());
  else
    out << fmt::format("Catalogue check found {} problem{}\n", problems.size(), problems.size() == 1 ? "" : "s");
  return static_cast<int>(problems.size());
}

}  // namespace atlas
