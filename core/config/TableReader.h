#pragma once
#include "platform/engine/Json.h"
#include "platform/engine/Singleton.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvela {

// Reads one configuration table of resources/config/: pictures named by their path below the
// resources folder, texts and enumeration members named by their member name (or given as their
// number). A missing or unreadable entry is reported with the table's name and left empty, so a broken
// table shows as missing pictures, never as a crash.
class TableReader {
public:
    // The table file parsed; an empty object (error logged) when it is missing or no object.
    static platform::Json Load(const std::string& file);

    TableReader(const platform::Json& table, std::string tableName)
        : table_(table), name_(std::move(tableName)) {}

    // The picture at the path the key names ("pictures/shop/blue.png").
    platform::SpritePtr Picture(const char* key) const;
    std::string Text(const char* key) const;
    const platform::Json* List(const char* key) const;
    // The table's "folder" when it names one; folder is left as it is otherwise.
    void Folder(std::string& folder) const;
    void Error(const std::string& what) const;

    // The list under key of {"loadPath": name, <typeKey>: member}; entries without both are skipped
    // (reported).
    template <class Definition, class Type, class TypeOf>
    void Definitions(const char* key, const char* typeKey, std::vector<Definition>& out,
                     Type Definition::*type, TypeOf typeOf) const {
        const platform::Json* list = List(key);
        if (!list)
            return;
        for (const auto& entry : *list) {
            const auto* path = entry.is_object() ? Find(entry, "loadPath") : nullptr;
            const auto* member = entry.is_object() ? Find(entry, typeKey) : nullptr;
            std::optional<Type> value = member ? typeOf(*member) : std::nullopt;
            if (!path || !path->is_string() || !value) {
                Error(std::string("an entry of ") + key + " without loadPath or a known " + typeKey +
                      " is skipped");
                continue;
            }
            Definition definition{};
            definition.loadPath = path->get<std::string>();
            definition.*type = *value;
            out.push_back(std::move(definition));
        }
    }

    // The picture "<folder>/<name>.png" of the resources, or none (nothing logged) when there is none.
    static platform::SpritePtr FolderPicture(const std::string& folder, const std::string& name);
    // The same for a picture the interface is about to show: none is a "missing picture" warning naming
    // it, since the image would otherwise be a plain square with nothing said.
    static platform::SpritePtr ShownPicture(const std::string& folder, const std::string& name);
    // The names (without ".png") of the pictures directly in a resources folder, in sorted order.
    static std::vector<std::string> PicturesIn(const std::string& folder);

    // An enumeration member by name or number; none for anything else.
    template <class E, std::size_t N>
    static std::optional<E> Member(const platform::Json& value,
                                   const std::array<std::pair<const char*, E>, N>& members) {
        for (const auto& [name, member] : members)
            if ((value.is_string() && value.get<std::string>() == name) ||
                (value.is_number_integer() && value.get<long long>() == static_cast<long long>(member)))
                return member;
        return std::nullopt;
    }

    // The editor's upkeep of a definition list over its folder: definitions whose picture cannot be
    // loaded go, every picture no definition names gets one of the enumeration's 0 member, and the list
    // is sorted by type (stable, so equal types keep their order).
    template <class Definition, class Type>
    static void UpdateDefinitions(std::vector<Definition>& list, const std::string& folder,
                                  Type Definition::*type) {
        std::erase_if(list, [&](const Definition& d) { return !FolderPicture(folder, d.loadPath); });
        for (const auto& name : PicturesIn(folder)) {
            bool named = false;
            for (const auto& d : list)
                named = named || d.loadPath == name;
            if (!named && FolderPicture(folder, name)) {
                Definition added{};
                added.loadPath = name;
                added.*type = static_cast<Type>(0);
                list.push_back(std::move(added));
            }
        }
        std::stable_sort(list.begin(), list.end(), [type](const Definition& a, const Definition& b) {
            return static_cast<int>(a.*type) < static_cast<int>(b.*type);
        });
    }

private:
    static const platform::Json* Find(const platform::Json& object, const char* key) {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    const platform::Json& table_;
    std::string name_;
};

// A table read once per run and read again after the singletons are reset (tests do between cases).
template <class T> class LoadedTable {
public:
    template <class Load> static const T& Get(Load load) {
        auto& instance =
            platform::Singleton<std::optional<T>>([](std::optional<T>& instance) { instance.reset(); });
        if (!instance)
            instance.emplace(load());
        return *instance;
    }
};

} // namespace Quorvela
