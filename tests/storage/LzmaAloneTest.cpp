// Stand-alone LZMA data: decoded whole, and refused once it declares or unpacks to more than allowed.
#include <gtest/gtest.h>
#include <lzma.h>

#include <string>
#include <vector>

#include "engine/storage/ArchiveError.h"
#include "engine/storage/LzmaAlone.h"

using engine::storage::ArchiveError;
using engine::storage::LzmaAlone;

namespace {

// `text` packed as "xz --format=lzma" packs it: no size in the header, an end mark in the stream.
std::vector<uint8_t> Packed(const std::string& text) {
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 1);
    lzma_stream stream = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_alone_encoder(&stream, &options), LZMA_OK);
    std::vector<uint8_t> out(text.size() + 1024);
    stream.next_in = reinterpret_cast<const uint8_t*>(text.data());
    stream.avail_in = text.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
    out.resize(out.size() - stream.avail_out);
    lzma_end(&stream);
    return out;
}

TEST(LzmaAlone, DataPastTheLimitIsRefusedDeclaredOrUnpacked) {
    std::vector<uint8_t> packed = Packed(std::string(4096, 'a') + "end");
    std::vector<uint8_t> whole = LzmaAlone::Decode(packed);
    EXPECT_EQ(whole.size(), 4099u);
    EXPECT_EQ(std::string(whole.end() - 3, whole.end()), "end");
    EXPECT_THROW(LzmaAlone::Decode(packed, 1024), ArchiveError);
    // A header that declares a terabyte is refused before any decoding.
    std::vector<uint8_t> huge = packed;
    for (int i = 0; i < 8; ++i) huge[5 + i] = i == 5 ? 1 : 0;
    EXPECT_THROW(LzmaAlone::Decode(huge), ArchiveError);
    // So is one whose dictionary would take 4 GB of the decoder's memory.
    std::vector<uint8_t> greedy = packed;
    for (int i = 1; i < 5; ++i) greedy[i] = 0xff;
    try {
        LzmaAlone::Decode(greedy);
        ADD_FAILURE() << "decoded";
    } catch (const ArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("memory"), std::string::npos) << e.what();
    }
}

}  // namespace
