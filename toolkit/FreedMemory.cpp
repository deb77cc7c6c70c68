#include "toolkit/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace toolkit {

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace toolkit
