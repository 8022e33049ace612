#pragma once
// Each test starts as a fresh run of the add-on does. The add-on is linked into the test program, so what it
// keeps for a run would otherwise carry from one test to the next: the error report queue remembers the kinds
// of error it queued in this run and queues each kind once, so a kind an earlier test reported would never
// reach a later test's queue. Installed by the tests' main.
#include <gtest/gtest.h>

namespace teste {

class RulareNoua : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override;
};

}  // namespace teste
