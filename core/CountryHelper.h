#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvela {

// The continent of a two-letter country code, and a country record with its translated name; the
// nationality list groups its flags by continent.
class CountryHelper {
public:
    struct Country {
        std::string name;        // translated country name
        std::string continent;   // one of the continents below, or "Unknown"
        std::string countryCode; // the code asked for
    };

    static Country GetCountry(const std::string& countryCode);
    // The continent whose list holds the code (exact, case-sensitive), searched in the order "Africa",
    // "Antarctic", "Asia", "Europe", "North America", "Oceania", "South America"; "Unknown" for none.
    static std::string getContinent(std::string_view suffix);

    // Each continent with its codes, in search order.
    static const std::vector<std::pair<std::string, std::vector<std::string>>>& Continents();
};

} // namespace Quorvela
