/*
 * Counts the pthread mutex lock and trylock calls of a thread while a guard lives on it; the
 * wrappers note each call, then pass it on. A trylock that fails counts as well.
 */
#include "LockCounter.h"

#include <pthread.h>

namespace {
thread_local int g_depth = 0;
thread_local std::size_t g_count = 0;

void note() {
    if (g_depth > 0)
        ++g_count;
}
} // namespace

namespace sorvane::test {
LockGuard::LockGuard() {
    // Only the outermost guard resets the count, so a nested guard reads the outer total.
    if (g_depth++ == 0)
        g_count = 0;
}
LockGuard::~LockGuard() {
    --g_depth;
}
std::size_t LockGuard::count() const {
    return g_count;
}
} // namespace sorvane::test

extern "C" {
int __real_pthread_mutex_lock(pthread_mutex_t* mutex);
int __real_pthread_mutex_trylock(pthread_mutex_t* mutex);

int __wrap_pthread_mutex_lock(pthread_mutex_t* mutex) {
    note();
    return __real_pthread_mutex_lock(mutex);
}

int __wrap_pthread_mutex_trylock(pthread_mutex_t* mutex) {
    note();
    return __real_pthread_mutex_trylock(mutex);
}
}
