#pragma once
// Seeded mutations of a valid input, as a fuzzer would make them: bit flips, cuts, splices,
// repeated chunks and changed length fields. The same seed and index always give the same bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace robust {

using Bytes = std::vector<uint8_t>;

// How many inputs a driver runs: a short slice in the ordinary run, the whole count when the long
// runs are asked for (PULPSTRIKE_LONG). PULPSTRIKE_MUTATIONS overrides both.
inline int MutationCount() {
    constexpr int kShort = 300;
    constexpr int kLong = 100000;
    if (const char* n = std::getenv("PULPSTRIKE_MUTATIONS")) return std::max(1, std::atoi(n));
    return std::getenv("PULPSTRIKE_LONG") ? kLong : kShort;
}

inline Bytes ToBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

class Mutator {
public:
    explicit Mutator(uint64_t seed) : seed_(seed) {}

    // Mutant number `index` of `valid`; `other` lends chunks for splices (valid itself when empty).
    Bytes Mutate(const Bytes& valid, uint64_t index, const Bytes& other = {}) const {
        std::mt19937_64 rng(seed_ * 0x9E3779B97F4A7C15ULL + index);
        Bytes out = valid;
        const Bytes& donor = other.empty() ? valid : other;
        int steps = 1 + static_cast<int>(rng() % kMostSteps);
        for (int s = 0; s < steps; ++s) Step(out, donor, rng);
        return out;
    }

private:
    static constexpr int kMostSteps = 4;
    static constexpr int kKinds = 7;

    static size_t Pick(std::mt19937_64& rng, size_t n) { return n == 0 ? 0 : static_cast<size_t>(rng() % n); }

    // A value that readers get wrong: zero, all bits set, the sign bit, one more than the rest.
    static uint32_t Edgy(std::mt19937_64& rng, size_t size) {
        const uint32_t values[] = {0u,
                                   1u,
                                   0x7Fu,
                                   0x80u,
                                   0xFFu,
                                   0x7FFFu,
                                   0xFFFFu,
                                   0x7FFFFFFFu,
                                   0x80000000u,
                                   0xFFFFFFFFu,
                                   static_cast<uint32_t>(size),
                                   static_cast<uint32_t>(size + 1)};
        return values[Pick(rng, std::size(values))];
    }

    static void Step(Bytes& out, const Bytes& donor, std::mt19937_64& rng) {
        switch (rng() % kKinds) {
            case 0:  // flip a few bits
                for (int i = 0, n = 1 + static_cast<int>(rng() % 8); i < n && !out.empty(); ++i)
                    out[Pick(rng, out.size())] ^= static_cast<uint8_t>(1u << (rng() % 8));
                break;
            case 1:  // cut short
                out.resize(Pick(rng, out.size() + 1));
                break;
            case 2: {  // splice a chunk of the donor over or into the data
                if (donor.empty()) break;
                size_t from = Pick(rng, donor.size());
                size_t length = 1 + Pick(rng, std::min<size_t>(donor.size() - from, 256));
                size_t at = Pick(rng, out.size() + 1);
                Bytes chunk(donor.begin() + from, donor.begin() + from + length);
                if (rng() % 2) {
                    out.insert(out.begin() + at, chunk.begin(), chunk.end());
                } else {
                    for (size_t i = 0; i < length && at + i < out.size(); ++i) out[at + i] = chunk[i];
                }
                break;
            }
            case 3: {  // a length field changed: 1, 2 or 4 bytes, either byte order
                if (out.empty()) break;
                size_t width = size_t(1) << (rng() % 3);
                size_t at = Pick(rng, out.size());
                uint32_t v = Edgy(rng, out.size());
                bool big = rng() % 2;
                for (size_t i = 0; i < width && at + i < out.size(); ++i) {
                    size_t shift = 8 * (big ? width - 1 - i : i);
                    out[at + i] = static_cast<uint8_t>(v >> shift);
                }
                break;
            }
            case 4: {  // a chunk removed
                if (out.empty()) break;
                size_t at = Pick(rng, out.size());
                size_t length = 1 + Pick(rng, std::min<size_t>(out.size() - at, 64));
                out.erase(out.begin() + at, out.begin() + at + length);
                break;
            }
            case 5: {  // a chunk repeated many times
                if (out.empty()) break;
                size_t at = Pick(rng, out.size());
                size_t length = 1 + Pick(rng, std::min<size_t>(out.size() - at, 16));
                Bytes chunk(out.begin() + at, out.begin() + at + length);
                for (int i = 0, n = 1 + static_cast<int>(rng() % 64); i < n; ++i)
                    out.insert(out.begin() + at, chunk.begin(), chunk.end());
                break;
            }
            default:  // a byte set to a telling value
                if (!out.empty()) out[Pick(rng, out.size())] = static_cast<uint8_t>(Edgy(rng, out.size()));
                break;
        }
    }

    uint64_t seed_;
};

}  // namespace robust
