#pragma once

namespace quarnel::platform {

// Makes the C library's allocator keep the large blocks the program frees
// for the next allocation of their size, instead of mapping each one afresh
// from the system and handing it back when it is freed. The model's tables
// of a large meshed plan (and their undo copies) are made and dropped again
// at every MESH, new document and backup; served from the heap's own free
// memory, they cost no page faults. Call it first thing in a program's main,
// before anything is allocated. True when the allocator took both settings;
// false where there is nothing to set (another C library, or a sanitizer's
// allocator, which ignores them): the program then runs as before.
bool KeepLargeFreedBlocks();

// The settings, in bytes. Blocks up to kLargeBlockLimit come from the heap
// and stay there when freed; free memory at the heap's top is given back to
// the system once it exceeds kHeapKeepLimit.
inline constexpr int kLargeBlockLimit = 256 << 20;
inline constexpr int kHeapKeepLimit = 512 << 20;

} // namespace quarnel::platform
