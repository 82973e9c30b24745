#pragma once
// Collects frame times and reports their median and percentiles, so that a measured loop and the bare
// loop it is compared with are summarised the same way.
#include <chrono>
#include <cstddef>
#include <vector>

namespace speed {

class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameTimes(size_t expected = 0) { milliseconds.reserve(expected); }

    // Marks the end of one frame; the first call only starts the clock.
    void Tick();
    void Add(double frameMs) { milliseconds.push_back(frameMs); }
    void Clear();

    size_t Count() const { return milliseconds.size(); }
    // The p-th percentile (0..100) by the nearest-rank rule; 0 when nothing was recorded.
    double Percentile(double p) const;
    double Median() const { return Percentile(50); }
    double Total() const;

private:
    std::vector<double> milliseconds;
    Clock::time_point last{};
    bool started = false;
};

}  // namespace speed
