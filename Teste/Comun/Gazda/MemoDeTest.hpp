#pragma once
// A memo the test owns, handed to the host and given back on the way out; its blocks are made from vectors.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "Api/Apel.hpp"

namespace teste {

struct MemoDeTest {
    API_ElementMemo memo;
    MemoDeTest() = default;
    MemoDeTest(const MemoDeTest&) = delete;
    MemoDeTest& operator=(const MemoDeTest&) = delete;
    ~MemoDeTest() { EXPECT_EQ(api::ElibereazaMemo(&memo), NoError); }

    // A host block holding `inregistrari`.
    template <typename T>
    static GSHandle Bloc(const std::vector<T>& inregistrari) {
        GSHandle bloc = nullptr;
        EXPECT_EQ(api::AlocaManer(inregistrari.size() * sizeof(T), &bloc), NoError);
        std::copy(inregistrari.begin(), inregistrari.end(), reinterpret_cast<T*>(*bloc));
        return bloc;
    }
};

}  // namespace teste
