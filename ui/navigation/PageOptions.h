#pragma once
#include "platform/engine/Json.h"

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quorvela {

// Options as key and text value, in order, as the reply checks, push messages and login build them.
using PageOptionEntries = std::vector<std::pair<std::string, std::string>>;

// The option bag handed to a page. Values keep their type (numbers, texts, booleans, records held as
// shared pointers); the typed getters read them back with a default. A bag is shared by reference: the
// page switch keeps the caller's bag in the current record and in the history.
class PageOptions {
public:
    static std::shared_ptr<PageOptions> GetInstance() { return std::make_shared<PageOptions>(); }
    template <class T> static std::shared_ptr<PageOptions> GetInstance(const std::string& key, T value) {
        auto bag = GetInstance();
        bag->Add(key, std::move(value));
        return bag;
    }
    // A bag holding the entries as texts.
    static std::shared_ptr<PageOptions> FromEntries(const PageOptionEntries& entries) {
        auto bag = GetInstance();
        for (const auto& [key, value] : entries)
            bag->Add(key, value);
        return bag;
    }

    // Adds the entry or replaces the value of an existing key.
    template <class T> PageOptions& Add(const std::string& key, T value) {
        if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::string>)
            entries_[key] = std::string(value);
        else
            entries_[key] = std::move(value);
        return *this;
    }
    PageOptions& Remove(const std::string& key);
    bool Has(const std::string& key) const { return entries_.count(key) != 0; }

    // The value's text form; an absent key gives def.
    std::string GetString(const std::string& key, const std::string& def = "") const;
    // The value's text form read as a decimal number; absent or no number gives def.
    int GetInt(const std::string& key, int def = 0) const;
    // GetInt for a number the screen adds or shows only within [least, most] (a push sets any text): a
    // value outside is logged as a refused reply value is, and reads as `def`.
    int GetInt(const std::string& key, int def, int least, int most) const;
    std::int64_t GetLong(const std::string& key, std::int64_t def = 0) const;
    // False when absent or not stored as a boolean.
    bool GetBool(const std::string& key) const;
    // The stored value as T, or def when the key is absent or holds another type.
    template <class T> T GetObject(const std::string& key, T def = T{}) const {
        auto it = entries_.find(key);
        if (it == entries_.end())
            return def;
        if (auto* value = std::any_cast<T>(&it->second))
            return *value;
        return def;
    }

    PageOptions& SetSlide(std::string name) {
        slide_ = std::move(name);
        return *this;
    }
    PageOptions& SetData(platform::Json data) {
        data_ = std::move(data);
        return *this;
    }
    // Remembers the object name of the current page's current slide.
    PageOptions& SetCurrentSlide();

    const std::optional<platform::Json>& Data() const { return data_; }
    const std::optional<std::string>& Slide() const { return slide_; }
    const std::string& SlideWithHierarchyName() const { return slideWithHierarchyName_; }
    std::size_t Count() const { return entries_.size(); }

private:
    std::optional<std::string> TextOf(const std::string& key) const;

    std::map<std::string, std::any> entries_;
    std::optional<platform::Json> data_;
    std::optional<std::string> slide_;
    std::string slideWithHierarchyName_;
};

using PageOptionsPtr = std::shared_ptr<PageOptions>;

} // namespace Quorvela
