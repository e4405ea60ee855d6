#include "platform/system/Heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

#ifdef __GLIBC__
// Only addresses: memory is taken as it is touched.
constexpr int kHeapBytes = 256 << 20;
// Smaller blocks come from the heap rather than from mappings of their own.
constexpr int kLargestBlock = 32 << 20;

bool largePages = false;

// Makes the heap grow, by all of its padding, and asks for large pages in what it has grown by.
void reserveLargePages() {
    char* const start = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(kLargestBlock / 2);
    madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
    std::free(block);
}
#endif

} // namespace

void useLargePagesForHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargestBlock);
    mallopt(M_TOP_PAD, kHeapBytes);
    largePages = true;
    reserveLargePages();
#endif
}

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
    // What the heap grows into next should have large pages too.
    if (largePages)
        reserveLargePages();
#endif
}

} // namespace platform
