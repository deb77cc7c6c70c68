#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

/** A rule every input must keep; a broken one is a finding, reported as a crash. */
inline void Require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "rule broken: %s\n", rule);
    std::abort();
}

}  // namespace fuzzing
