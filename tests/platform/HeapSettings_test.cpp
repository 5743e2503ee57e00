// A large freed block stays in the heap and serves the next one of its size.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/HeapSettings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The address sanitizer brings an allocator of its own, which ignores the C
// library's settings.
#if defined(__SANITIZE_ADDRESS__)
#define QUARNEL_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARNEL_OWN_ALLOCATOR 1
#endif
#endif

namespace {

using quarnel::platform::KeepLargeFreedBlocks;

// Larger than glibc's own mapping threshold can ever become (32 MB), as large
// as the element table of a finely meshed floor plan.
constexpr std::size_t kBlock = 40u << 20;

// A block of kBlock bytes, every page written, as a table being filled.
char* WrittenBlock() {
    char* volatile block = static_cast<char*>(std::malloc(kBlock));
    if (block) std::memset(block, 1, kBlock);
    return block;
}

#if defined(__GLIBC__) && !defined(QUARNEL_OWN_ALLOCATOR)

TEST(HeapSettings, ALargeBlockComesFromTheHeapAndStaysThereWhenFreed) {
    ASSERT_TRUE(KeepLargeFreedBlocks());
    const std::size_t mapped = mallinfo2().hblks;
    char* first = WrittenBlock();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(mallinfo2().hblks, mapped) << "the block was mapped from the system";
    std::free(first);
    const std::size_t heap = mallinfo2().arena;
    EXPECT_GE(heap, kBlock) << "the freed block went back to the system";
    // The next block of the size is the freed one: the heap does not grow.
    char* second = WrittenBlock();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(mallinfo2().hblks, mapped);
    EXPECT_EQ(mallinfo2().arena, heap);
    std::free(second);
}

#else

TEST(HeapSettings, WithoutTheCLibrarysAllocatorNothingIsSetAndBlocksStillServe) {
    EXPECT_FALSE(KeepLargeFreedBlocks());
    for (int k = 0; k < 2; ++k) {
        char* block = WrittenBlock();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block[kBlock - 1], 1);
        std::free(block);
    }
}

#endif

} // namespace
