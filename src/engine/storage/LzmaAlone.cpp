/*
 * Unpacks a stand-alone LZMA stream held in memory, or a file read whole, with liblzma. The output
 * grows step by step and is limited twice: by the size the header declares and by the bytes really
 * produced. Failures found here are thrown as ArchiveError.
 */
#include "engine/storage/LzmaAlone.h"

#include <fmt/format.h>
#include <lzma.h>

#include <fstream>
#include <iterator>

#include "engine/storage/ArchiveError.h"

namespace engine::storage {
namespace {

constexpr size_t kOutputStep = 1 << 20;

}  // namespace

std::vector<uint8_t> LzmaAlone::Decode(std::span<const uint8_t> packed, uint64_t most) {
    if (packed.size() < kHeaderSize) throw ArchiveError("LZMA data shorter than its header");
    uint64_t declared = 0;
    // The size fills bytes 5 to 12, lowest first: 00 01 followed by six zero bytes means 256.
    for (int i = 0; i < 8; ++i) declared |= uint64_t(packed[5 + i]) << (8 * i);
    // All bits set means the size is unknown; then only the check inside the loop limits the
    // output.
    if (declared != UINT64_MAX && declared > most)
        throw ArchiveError(fmt::format("LZMA data declares {} bytes, more than the {} allowed", declared, most));
    lzma_stream stream = LZMA_STREAM_INIT;
    // The decoder's memory is bounded too: a damaged header can ask for a dictionary of gigabytes.
    if (lzma_alone_decoder(&stream, kMostDecoderMemory) != LZMA_OK) throw ArchiveError("cannot start the LZMA decoder");
    std::vector<uint8_t> out;
    stream.next_in = packed.data();
    stream.avail_in = packed.size();
    lzma_ret ret = LZMA_OK;
    while (ret == LZMA_OK) {
        size_t used = out.size();
        out.resize(used + kOutputStep);
        stream.next_out = out.data() + used;
        stream.avail_out = kOutputStep;
        // All input is given at once, so LZMA_FINISH makes a cut stream end in LZMA_BUF_ERROR
        // instead of asking for more.
        ret = lzma_code(&stream, LZMA_FINISH);
        // Drop the part of the step left unfilled: with 300 bytes written, avail_out is 1048276
        // and 300 stay.
        out.resize(out.size() - stream.avail_out);
        if (out.size() > most) {
            // lzma_stream has no destructor, so its memory must be freed before the throw.
            lzma_end(&stream);
            throw ArchiveError(fmt::format("LZMA data unpacks to more than the {} bytes allowed", most));
        }
    }
    lzma_end(&stream);
    if (ret != LZMA_STREAM_END) {
        const char* why = ret == LZMA_BUF_ERROR        ? "the data is cut short"
                          : ret == LZMA_MEMLIMIT_ERROR ? "it asks for more memory than allowed"
                                                       : "the data is damaged";
        throw ArchiveError(fmt::format("LZMA decoding failed: {}", why));
    }
    return out;
}

std::vector<uint8_t> LzmaAlone::DecodeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ArchiveError("cannot open " + file.string());
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> packed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(packed);
}

}  // namespace engine::storage
