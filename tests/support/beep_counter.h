#pragma once
// Counts the beeps of refused keys while it lives (no sound is made meanwhile).

#include <functional>

#include "platform/controls/OptionControl.h"

namespace tv::test {

struct BeepCounter {
    BeepCounter() { old = setBeepSink([this] { ++beeps; }); }
    ~BeepCounter() { setBeepSink(old); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
    int beeps = 0;
    std::function<void()> old;
};

}  // namespace tv::test
