#include "platform/HeapSettings.h"

#include <cstdlib> // the C library's own macros

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quarnel::platform {

// glibc maps every block above its mapping threshold (128 KB, raised as
// blocks are freed, to at most 32 MB) from the system and unmaps it when it
// is freed; the first touch of each of its pages is then a page fault
// (measured here: 1.6 to 2.5 µs per 4 KB page, 8,500 faults for the 30 MB
// element table of a 1,700 m² floor plan meshed at 0.25 m, a fifth of the
// whole MESH). The largest blocks the program asks for are the element
// tables of meshed plans: 30 MB for that plan, and 152 MB reserved when
// MESH S joins a second one to it (room for every edge it meets). A mapping
// threshold of 256 MB takes them from the heap; only larger blocks, which
// no model of the program's reaches, are still mapped. The trim threshold
// is twice the mapping threshold (the ratio glibc's own rule keeps), so that
// a freed table stays for the next MESH, new document or backup, while free
// memory beyond 512 MB at the heap's top goes back to the system.
bool KeepLargeFreedBlocks() {
#if defined(__GLIBC__)
    const bool mapping = mallopt(M_MMAP_THRESHOLD, kLargeBlockLimit) == 1;
    const bool trimming = mallopt(M_TRIM_THRESHOLD, kHeapKeepLimit) == 1;
    return mapping && trimming;
#else
    return false;
#endif
}

} // namespace quarnel::platform
