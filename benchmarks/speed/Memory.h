#pragma once
// What the process holds in memory, as the kernel counts it.
#include <optional>
#include <string_view>

namespace speed {

// Peak resident set (VmHWM) in MiB; none where /proc is missing.
std::optional<double> PeakRssMb();
// Resident set now (VmRSS) in MiB.
std::optional<double> RssMb();
// Reads one "Name:   1234 kB" line of a /proc/<pid>/status text, in MiB.
std::optional<double> StatusFieldMb(std::string_view status, std::string_view field);

}  // namespace speed
