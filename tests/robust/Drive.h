#pragma once
// Runs a reader over seeded mutants of valid inputs and sorts what happens: the reader takes the
// input, rejects it with a message (its own error type or a false return with a reason), or fails
// in some other way, which is a fault. A crash ends the process, which the test run reports.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Mutator.h"

namespace robust {

struct Tally {
    int inputs = 0;
    int accepted = 0;
    int rejected = 0;
    double seconds = 0;
    std::vector<std::string> faults;  // the first few, each with the mutant's index
    int faultCount = 0;
};

// Reads one input: none when taken, else the reason it was turned away.
using Reader = std::function<std::optional<std::string>(const Bytes&)>;
// A mutant of a valid input; by default the mutator's on the seed, with the next seed as donor.
using Maker = std::function<Bytes(const Mutator&, const std::vector<Bytes>&, uint64_t)>;

inline Bytes PlainMutant(const Mutator& m, const std::vector<Bytes>& seeds, uint64_t i) {
    return m.Mutate(seeds[i % seeds.size()], i, seeds[(i + 1) % seeds.size()]);
}

// Error is the reader's documented error type; anything else thrown is a fault.
template <class Error>
Tally Drive(const std::string& name, const std::vector<Bytes>& seeds, const Reader& read, uint64_t seed = 1,
            const Maker& make = PlainMutant) {
    constexpr size_t kFaultsKept = 5;
    Tally t;
    Mutator mutator(seed);
    auto fault = [&](uint64_t i, const std::string& what) {
        ++t.faultCount;
        if (t.faults.size() < kFaultsKept) t.faults.push_back(fmt::format("{} mutant {}: {}", name, i, what));
    };
    // The seeds themselves must be taken, or every mutant's rejection would prove nothing.
    for (size_t s = 0; s < seeds.size(); ++s) {
        std::optional<std::string> why;
        try {
            why = read(seeds[s]);
        } catch (const std::exception& e) {
            why = e.what();
        }
        EXPECT_FALSE(why.has_value()) << name << " seed " << s << " was rejected: " << *why;
    }
    auto start = std::chrono::steady_clock::now();
    int count = MutationCount();
    for (int i = 0; i < count; ++i) {
        Bytes input = make(mutator, seeds, static_cast<uint64_t>(i));
        ++t.inputs;
        try {
            std::optional<std::string> why = read(input);
            if (!why) {
                ++t.accepted;
            } else if (why->empty()) {
                fault(i, "rejected without a reason");
            } else {
                ++t.rejected;
            }
        } catch (const Error& e) {
            if (std::string(e.what()).empty()) fault(i, "an error without a message");
            ++t.rejected;
        } catch (const std::exception& e) {
            fault(i, fmt::format("{}: {}", typeid(e).name(), e.what()));
        }
    }
    t.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string summary = fmt::format("{}: {} inputs, {} taken, {} rejected, {} faults, {:.1f} s", name, t.inputs,
                                      t.accepted, t.rejected, t.faultCount, t.seconds);
    fmt::print("{}\n", summary);
    ::testing::Test::RecordProperty(name, summary);
    for (const auto& f : t.faults) ADD_FAILURE() << f;
    EXPECT_EQ(t.faultCount, 0) << summary;
    // A driver whose every mutant is taken or every one rejected exercises one path only.
    if (t.inputs >= 100) {
        EXPECT_GT(t.rejected, 0) << summary;
    }
    return t;
}

}  // namespace robust
