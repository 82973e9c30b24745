// Fetches 200 MB over loopback from nginx: the updater's single-file download (1024-byte blocks, each written and
// reported) and the same file as a verified bundle, against the curl program, with the growth of this process's
// peak memory during each single-file download.
//   build/tests/updater/updater_download_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "Nginx.h"
#include "TestFiles.h"
#include "engine/storage/Digest.h"
#include "game/content/updater/AssetBundleDownloader.h"
#include "game/content/updater/FileDownload.h"

using namespace testing_support;

namespace {

// Has to be a whole number of the 1 MiB blocks written below, here 200, as the benchmarks compare
// the downloaded size with it exactly.
constexpr size_t kFileSize = 200u * 1024 * 1024;
constexpr int kIterations = 3;

// Builds the file, hashes it while writing and serves its folder. Members are destroyed in reverse
// order, so the server goes before the folders it uses.
struct Site {
    TempFolder root, local;
    std::unique_ptr<Nginx> nginx;
    std::string md5;
    Site() {
        engine::Md5Stream digest;
        std::ofstream out(root / "big.bin", std::ios::binary);
        std::string block(1 << 20, '\0');
        // A fixed start gives the same file in every run. It must not be zero, as the shifts and
        // xors below would then yield nothing but zeros.
        uint64_t x = 0x9E3779B97F4A7C15ull;
        for (size_t written = 0; written < kFileSize; written += block.size()) {
            for (size_t i = 0; i < block.size(); i += 8) {
                x ^= x << 13, x ^= x >> 7, x ^= x << 17;
                std::memcpy(&block[i], &x, 8);
            }
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            digest.Update(block.data(), block.size());
        }
        md5 = engine::Digest::Hex(digest.Final());
        // Flushes the rest to disk, so that the whole file is there before the server starts.
        out.close();
        nginx = std::make_unique<Nginx>(root.path());
    }
};

// Made on first use and shared by all the benchmarks. They call it before their timing loop, so
// building the file is not measured.
Site& TheSite() {
    static Site site;
    return site;
}

// The "VmHWM" (peak) or "VmRSS" line of /proc/self/status, in kB.
long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    // From a line such as `VmRSS:    5120 kB`, stol skips the blanks after the colon and stops at
    // the unit, giving 5120. Without a matching line the result is -1.
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

// On Linux, writing 5 to this file sets the peak back to the memory in use now. The stream's
// destructor flushes it, so the reset is done when the function returns.
void ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

void UpdaterDownload(benchmark::State& state) {
    Site& site = TheSite();
    long growth = 0;
    for (auto _ : state) {
        // Removed each time, so that the size check below is about this round's download.
        std::filesystem::remove(site.local / "big.bin");
        ResetPeak();
        // Read after the reset and before the download exists, so the later peak minus this value
        // is what the download added.
        long before = StatusKb("VmRSS:");
        game::bundlekit::FileDownload file(site.nginx->Url(), site.local.path().string(), "big.bin");
        file.Start();
        while (!file.isDone()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        // Keeps the largest growth of all rounds, not the last one.
        growth = std::max(growth, StatusKb("VmHWM:") - before);
        if (file.isFailed() || std::filesystem::file_size(site.local / "big.bin") != kFileSize)
            state.SkipWithError("download failed");
    }
    // Total bytes over all rounds, from which the library works out bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
    state.counters["peak_growth_kB"] = static_cast<double>(growth);
}

// The same file as a bundle of a batch: held to the manifest's size and the bundle list's hash before it is
// installed, which reads it through once more.
void VerifiedBundleDownload(benchmark::State& state) {
    Site& site = TheSite();
    // The batch takes the expected size from the manifest and the hash from the list, both under
    // the file's name, so the two entries must use the same key.
    auto manifest = std::make_shared<game::bundlekit::ResourcesManifest>();
    auto& entry = manifest->data.assetbundles["big.bin"];
    entry.assetBundleName = "big.bin";
    entry.size = static_cast<int64_t>(kFileSize);
    auto list = std::make_shared<game::bundlekit::BundleList>();
    list->bundles["big.bin"] = site.md5;
    for (auto _ : state) {
        std::filesystem::remove(site.local / "big.bin");
        game::bundlekit::AssetBundleDownloader batch(site.nginx->Url());
        batch.Start(site.local.path().string(), {"big.bin"}, manifest, list);
        while (!batch.isDone() && !batch.isFailed()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (batch.isFailed() || std::filesystem::file_size(site.local / "big.bin") != kFileSize)
            state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void CurlProgram(benchmark::State& state) {
    Site& site = TheSite();
    // The path is quoted for the shell. The file name is joined on directly, so the server's
    // address has to end in a slash.
    std::string command = "curl -s -o '" + (site.local / "curl.bin").string() + "' " + site.nginx->Url() + "big.bin";
    for (auto _ : state) {
        std::filesystem::remove(site.local / "curl.bin");
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

}  // namespace

// Real time is what counts: the transfer runs outside the benchmark's own thread, which mostly
// sleeps or waits, so its CPU time would say little. The fixed count keeps the library from
// choosing its own number of 200 MB rounds.
BENCHMARK(CurlProgram)->Iterations(kIterations)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(UpdaterDownload)->Iterations(kIterations)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VerifiedBundleDownload)->Iterations(kIterations)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
