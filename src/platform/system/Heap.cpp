#include "platform/system/Heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

void useLargePagesForHeap() {
#ifdef __GLIBC__
    // Only addresses: memory is taken as it is touched.
    constexpr int kHeapBytes = 256 << 20;
    // Smaller blocks come from the heap rather than from mappings of their own.
    constexpr int kLargestBlock = 32 << 20;

    mallopt(M_MMAP_THRESHOLD, kLargestBlock);
    mallopt(M_TOP_PAD, kHeapBytes);
    char* const start = static_cast<char*>(sbrk(0));
    // This makes the heap grow, by all of its padding.
    void* volatile block = std::malloc(kLargestBlock / 2);
    madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
    std::free(block);
#endif
}

} // namespace platform
