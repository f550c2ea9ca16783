#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quorvela {

// A map that keeps its entries in the order they were added: the server's member order of the object
// it was read from, or the order of the live messages. Minutes, ratings and experience breakdowns are
// shown in that order.
template <class Key, class Value> class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    // Adds the entry; answers false and changes nothing when the key is already there.
    bool Add(const Key& key, Value value) {
        if (index_.count(key) != 0)
            return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    bool ContainsKey(const Key& key) const { return index_.count(key) != 0; }
    // The value under the key, or null.
    const Value* Find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](std::size_t position) const { return entries_[position]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> index_;
};

} // namespace Quorvela
