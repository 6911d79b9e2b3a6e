/*
 * Follows a country's answer index in the "flag" column to the stored answer and returns its
 * sprite, checking each index first.
 */
#include "game/menu/CountryFlag.h"

#include "game/content/DataManager.h"

namespace atlas {

engine::Picture* countryFlag(const DataManager& data, int id) {
  if (id < 0 || static_cast<size_t>(id) >= data.countries.size()) return nullptr;
  const Country& country = data.countries[static_cast<size_t>(id)];
  for (size_t c = 0; c < data.queryNames.size(); ++c) {
    // A column without a usable answer, such as index -1, does not end the search; a later column
    // of the same name is still tried.
    if (data.queryNames[c] != "flag" || c >= data.answers.size() || c >= country.answerIndexes.size()) continue;
    const int a = country.answerIndexes[c];
    if (a >= 0 && static_cast<size_t>(a) < data.answers[c].size() && data.answers[c][static_cast<size_t>(a)])
      return data.answers[c][static_cast<size_t>(a)]->sprite;
  }
  return nullptr;
}

}  // namespace atlas
