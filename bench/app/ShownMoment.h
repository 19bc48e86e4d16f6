#pragma once

#include <cstdio>
#include <ctime>

// The moment the dialog is shown, on the clock bench/startup.sh started the
// process by (CLOCK_MONOTONIC): start-up without the closing that follows.
inline void reportShownMoment() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("shown %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}
