#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Quorvela {

// A map that keeps its entries in the order they were added: the server's member order of the object
// it was read from, or the order of the live messages. Minutes, ratings and experience breakdowns are
// shown in that order.
//
// A few entries are found by a plain scan; past that, a table of positions (open addressing, at most
// half full) finds them, so a map costs its entries' vector and that one table rather than a node each.
template <class Key, class Value> class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    // Adds the entry; answers false and changes nothing when the key is already there.
    bool Add(const Key& key, Value value) {
        if (Position(key) != kNone)
            return false;
        const std::size_t count = entries_.size() + 1;
        // The table grows before the entry goes in, so a failed allocation leaves the map as it was.
        if (count > kScanned && 2 * count > slots_.size())
            Rebuild(std::bit_ceil(4 * count));
        entries_.emplace_back(key, std::move(value));
        if (!slots_.empty())
            Place(entries_.size() - 1);
        return true;
    }
    bool ContainsKey(const Key& key) const { return Position(key) != kNone; }
    // The value under the key, or null.
    const Value* Find(const Key& key) const {
        const std::size_t at = Position(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    Value* Find(const Key& key) {
        const std::size_t at = Position(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    // Room for this many entries without growing the entries' vector.
    void reserve(std::size_t count) { entries_.reserve(count); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](std::size_t position) const { return entries_[position]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    static constexpr std::size_t kNone = SIZE_MAX;
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    // Up to this many entries a scan is quicker than hashing.
    static constexpr std::size_t kScanned = 8;

    std::size_t FirstSlot(const Key& key) const {
        // Fibonacci hashing spreads the identity hash of small whole numbers over the table.
        const std::uint64_t mixed = static_cast<std::uint64_t>(std::hash<Key>{}(key)) * 0x9E3779B97F4A7C15u;
        return static_cast<std::size_t>(mixed >> shift_);
    }
    std::size_t Position(const Key& key) const {
        if (slots_.empty()) {
            for (std::size_t i = 0; i < entries_.size(); ++i)
                if (entries_[i].first == key)
                    return i;
            return kNone;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = FirstSlot(key);; slot = (slot + 1) & mask) {
            const std::uint32_t at = slots_[slot];
            if (at == kEmpty)
                return kNone;
            if (entries_[at].first == key)
                return at;
        }
    }
    void Place(std::size_t position) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = FirstSlot(entries_[position].first);
        while (slots_[slot] != kEmpty)
            slot = (slot + 1) & mask;
        slots_[slot] = static_cast<std::uint32_t>(position);
    }
    void Rebuild(std::size_t slotCount) {
        std::vector<std::uint32_t> slots(slotCount, kEmpty);
        slots_.swap(slots);
        shift_ = 64 - std::countr_zero(static_cast<std::uint64_t>(slotCount));
        for (std::size_t i = 0; i < entries_.size(); ++i)
            Place(i);
    }

    std::vector<Entry> entries_;
    // Positions in entries_, kEmpty where free; empty while the entries are scanned.
    std::vector<std::uint32_t> slots_;
    // 64 less the table's size in bits: the hash's top bits pick the first slot.
    int shift_ = 64;
};

} // namespace Quorvela
