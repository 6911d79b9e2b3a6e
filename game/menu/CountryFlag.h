#pragma once

namespace engine {
class Picture;
}

namespace atlas {

class DataManager;

// The flag of country `id`: its picture answer of the content's "flag" column, or null when the content
// has no such column or the country no picture there.
engine::Picture* countryFlag(const DataManager& data, int id);

}  // namespace atlas
