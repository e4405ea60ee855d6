#pragma once

namespace platform {

// Asks the system to back the heap with large pages, where it has them. The first touch of each small page is a trap
// into the kernel, and those add up to a third of a launch. For the start of `main`.
void useLargePagesForHeap();

// Gives the system back the pages of the heap that nothing uses, after much has been freed. Those that are wanted
// again later are then taken anew, page by page.
void returnFreeMemory();

} // namespace platform
