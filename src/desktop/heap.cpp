/*
 * Fixes the mmap threshold, which glibc would otherwise raise as large mapped blocks are freed,
 * and caps the arenas.
 */
#include "desktop/heap.h"

#include <malloc.h>

namespace desktop {

void keepTheHeapSmall() {
#if defined(M_MMAP_THRESHOLD) && defined(M_ARENA_MAX)
    constexpr int LargeBlockBytes = 128 * 1024;
    constexpr int MostHeaps = 4;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_ARENA_MAX, MostHeaps);
#endif
}

} // namespace desktop
