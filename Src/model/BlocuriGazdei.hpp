#pragma once
// Host memory blocks as the records the add-on hands the host are built from: zeroed blocks of n records, a
// block let go with its handle cleared, and an element memo given back on every path. Any thread, except the
// memo's release (main thread, as every memo call).
#include <cstddef>
#include <cstring>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"

namespace modelare {

// Releases the block, when there is one, and clears the handle.
inline void ElibereazaBlocul(GSHandle& maner) {
    if (maner != nullptr) api::ElibereazaManer(maner);
    maner = nullptr;
}

// A zeroed block of `numar` records of T; null when memory is short.
template <typename T>
GSHandle AlocaBlocul(std::size_t numar) {
    GSHandle maner = nullptr;
    if (api::AlocaManer(numar * sizeof(T), &maner) != NoError) return nullptr;
    if (maner != nullptr && numar > 0) std::memset(*maner, 0, numar * sizeof(T));
    return maner;
}

// An element memo the add-on fills or asks the host to fill; its blocks go back to the host when it goes.
struct MemoPropriu {
    API_ElementMemo memo;
    MemoPropriu() = default;
    MemoPropriu(const MemoPropriu&) = delete;
    MemoPropriu& operator=(const MemoPropriu&) = delete;
    ~MemoPropriu() { api::ElibereazaMemo(&memo); }
};

}  // namespace modelare
