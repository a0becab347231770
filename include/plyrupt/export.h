// PLYRUPT_API marks a function of the public API. The library is compiled
// with hidden visibility, so that inside a shared object built from it (the
// Python module, a shared build of the library) everything else stays
// internal; the marked functions stay visible to the programs and libraries
// that link it.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define PLYRUPT_API __attribute__((visibility("default")))
#else
#define PLYRUPT_API
#endif
