// A player who comes back the next day restarts the game in the same process: the large blocks that
// one session frees must not make those of the next settle in the heap, where the long-lived small
// blocks around them keep the heap from shrinking again.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "engine/window/App.h"

using namespace engine;

namespace {

constexpr size_t kMb = 1024 * 1024;

size_t Mapped() {
    return mallinfo2().hblkhd;
}

// Touched and kept visible, so that the compiler cannot drop the block.
void* Take(size_t bytes) {
    void* block = std::malloc(bytes);
    if (block) std::memset(block, 1, bytes);
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

}  // namespace

TEST(AppMemory, LargeBlocksAfterALargerOneWasFreedStillGoBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers bring their own allocator";
#endif
    App::Options options;
    options.headless = true;
    ASSERT_TRUE(App::Start(options));
    App::Shutdown();

    std::free(Take(3 * kMb));  // as a bundle of the last session
    size_t before = Mapped();
    void* next = Take(2 * kMb);
    ASSERT_NE(next, nullptr);
    EXPECT_GE(Mapped(), before + 2 * kMb);
    std::free(next);
    EXPECT_EQ(Mapped(), before);
}
