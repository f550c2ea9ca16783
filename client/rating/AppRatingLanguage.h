#pragma once
#include <string>
#include <vector>

namespace Quorvela {

// The texts of the in-house rating prompt in each language it knows. In title and message "%@" stands
// for the app's name.
class AppRatingLanguage {
public:
    struct Locale {
        std::string language;
        std::string title;
        std::string message;
        std::string cancelLabel;
        std::string laterLabel;
        std::string rateLabel;
    };

    // The 28 rows, built on first use.
    static const std::vector<Locale>& Locales();
    // The row whose code equals the language exactly, else the "en-GB" row.
    static const Locale& For(const std::string& language);
};

} // namespace Quorvela
