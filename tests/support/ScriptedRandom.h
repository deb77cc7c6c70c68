#pragma once

#include "model/RandomSource.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace testing_support {

/** Thrown when the code under test draws more than the script holds; ends the test there. */
struct ScriptExhausted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/**
 * A source of chance that answers from a script and remembers every range it was asked for,
 * so a test can state both which values the code draws and in which order it draws them.
 *
 * A draw beyond the end of the script fails the test and throws ScriptExhausted: most callers
 * retry until they like the value, and a fallback value could keep them looping for ever.
 */
class ScriptedRandom final : public model::RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> script) : script_(script) {}

    /** Appends draws to the script. */
    void Then(std::initializer_list<int> draws) { script_.insert(script_.end(), draws); }
    void ThenReal(double value) { reals_.push_back(value); }

    int Random(int n) override {
        asked_.push_back(n);
        if (script_.empty()) {
            ADD_FAILURE() << "Random(" << n << ") was draw number " << asked_.size()
                          << ", one more than the script holds";
            throw ScriptExhausted("random script exhausted");
        }
        const int value = script_.front();
        script_.pop_front();
        const bool inRange = n <= 0 ? value == 0 : value >= 0 && value < n;
        if (!inRange) {
            ADD_FAILURE() << "draw number " << asked_.size() << " asked Random(" << n << ") but the script says "
                          << value;
        }
        return value;
    }

    double RandomReal() override {
        if (reals_.empty()) {
            ADD_FAILURE() << "RandomReal() was called with no real number scripted";
            throw ScriptExhausted("real script exhausted");
        }
        const double value = reals_.front();
        reals_.pop_front();
        return value;
    }

    void Randomize(unsigned) override {}
    void SeedDraw(std::uint64_t) override {}

    /** Every n passed to Random, in call order. */
    const std::vector<int>& Asked() const { return asked_; }
    /** Scripted integers not yet drawn. */
    int Unused() const { return static_cast<int>(script_.size()); }

private:
    std::deque<int> script_;
    std::deque<double> reals_;
    std::vector<int> asked_;
};

}  // namespace testing_support
