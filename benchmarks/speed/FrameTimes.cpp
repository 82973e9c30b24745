/*
 * Turns successive frame ends into intervals in milliseconds and summarises them on demand,
 * sorting a copy so that the record keeps its order.
 */
#include "speed/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace speed {

void FrameTimes::Tick() {
    auto now = Clock::now();
    if (started) Add(std::chrono::duration<double, std::milli>(now - last).count());
    started = true;
    last = now;
}

void FrameTimes::Clear() {
    milliseconds.clear();
    // Without this the next Tick would record the gap across the Clear as a frame.
    started = false;
}

double FrameTimes::Percentile(double p) const {
    if (milliseconds.empty()) return 0;
    std::vector<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    double clamped = std::clamp(p, 0.0, 100.0);
    // Of 5 times, the 50th percentile is ceil(2.5) = rank 3, index 2; a p of 0 gives rank 0 and
    // takes the smallest.
    auto rank = static_cast<size_t>(std::ceil(clamped / 100.0 * static_cast<double>(sorted.size())));
    return sorted[rank == 0 ? 0 : rank - 1];
}

double FrameTimes::Total() const {
    return std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0);
}

}  // namespace speed
