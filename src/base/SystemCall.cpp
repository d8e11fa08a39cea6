/*
 * Turns errno into local text through strerror, and caps malloc arenas on glibc only; elsewhere
 * the count is ignored.
 */
#include "base/SystemCall.h"

#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace corvane {

QString SystemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

void LimitAllocatorArenas(int count) {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, count);
#else
    (void)count;
#endif
}

} // namespace corvane
