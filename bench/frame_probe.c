// Loaded into a program with LD_PRELOAD to measure its window without changing it: counts the
// frames it presents (glXSwapBuffers) and prints to standard error, as "probe: ..." lines,
// the process's CPU time (all threads) and wall time at its first frame, and on SIGTERM the
// frames, CPU and wall time since then and the peak resident memory; then it exits.
// Built by the bench target; used by scripts/bench-lean.sh.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double wallStart, firstCpu, firstWall;
static long frames;
static void (*realSwap)(void*, unsigned long);

static double Clock(clockid_t id)
{
    struct timespec t;
    clock_gettime(id, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static long PeakKiB(void)
{
    FILE* status = fopen("/proc/self/status", "r");
    char line[256];
    long peak = -1;
    while (status && fgets(line, sizeof line, status))
        if (strncmp(line, "VmHWM:", 6) == 0) sscanf(line + 6, "%ld", &peak);
    if (status) fclose(status);
    return peak;
}

static void Stop(int signal)
{
    (void)signal;
    char text[256];
    const double cpu = Clock(CLOCK_PROCESS_CPUTIME_ID), wall = Clock(CLOCK_MONOTONIC);
    const int n = snprintf(text, sizeof text, "probe: frames %ld cpu %.4f wall %.4f peak %ld KiB\n", frames > 0 ? frames - 1 : 0,
                           cpu - firstCpu, wall - firstWall, PeakKiB());
    if (write(2, text, (size_t)n) < 0) _exit(1);
    _exit(0);
}

__attribute__((constructor)) static void Start(void)
{
    wallStart = Clock(CLOCK_MONOTONIC);
    signal(SIGTERM, Stop);
}

// The real glXSwapBuffers. A program that loads OpenGL only with a module of its own (the window
// module) has it outside the global scope, where RTLD_NEXT does not look: then it is taken from
// the OpenGL library itself, already loaded by the caller.
static void (*RealSwap(void))(void*, unsigned long)
{
    void* found = dlsym(RTLD_NEXT, "glXSwapBuffers");
    const char* const libraries[] = {"libGLX.so.0", "libGL.so.1"};
    for (size_t i = 0; !found && i < sizeof libraries / sizeof *libraries; ++i) {
        void* library = dlopen(libraries[i], RTLD_LAZY | RTLD_NOLOAD);
        if (library) found = dlsym(library, "glXSwapBuffers");
    }
    return (void (*)(void*, unsigned long))found;
}

void glXSwapBuffers(void* display, unsigned long drawable)
{
    if (!realSwap) realSwap = RealSwap();
    realSwap(display, drawable);
    if (frames++ == 0) {
        firstCpu = Clock(CLOCK_PROCESS_CPUTIME_ID);
        firstWall = Clock(CLOCK_MONOTONIC);
        fprintf(stderr, "probe: first frame cpu %.4f wall %.4f\n", firstCpu, firstWall - wallStart);
    }
}
