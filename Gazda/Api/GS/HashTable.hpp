#pragma once
// The host's hash table: keys to values, each key once. Adding a key that is already there keeps the first
// value, as the host's table does.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

#include "Api/GS/Guid.hpp"

namespace GS {

template <typename Cheie>
struct HashPentru {
    using Tip = std::hash<Cheie>;
};
template <>
struct HashPentru<Guid> {
    using Tip = GuidHash;
};

template <typename Cheie, typename Valoare>
class HashTable {
public:
    // False (and the table unchanged) when the key is already there.
    bool Add(const Cheie& cheie, const Valoare& valoare) { return tabel_.emplace(cheie, valoare).second; }
    bool ContainsKey(const Cheie& cheie) const { return tabel_.contains(cheie); }
    const Valoare* GetPtr(const Cheie& cheie) const {
        const auto gasit = tabel_.find(cheie);
        return gasit != tabel_.end() ? &gasit->second : nullptr;
    }
    std::size_t GetSize() const { return tabel_.size(); }
    bool IsEmpty() const { return tabel_.empty(); }
    void Clear() { tabel_.clear(); }
    auto begin() const { return tabel_.begin(); }
    auto end() const { return tabel_.end(); }

private:
    std::unordered_map<Cheie, Valoare, typename HashPentru<Cheie>::Tip> tabel_;
};

}  // namespace GS
