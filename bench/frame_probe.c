// Loaded into a program with LD_PRELOAD to measure its window without changing it: counts the
// pictures it presents to each X window, whether by OpenGL (glXSwapBuffers) or by a raster
// backing store (xcb_put_image, xcb_shm_put_image), and on SIGTERM prints to standard error, as
// "probe: ..." lines, for the window presented to most (the drawing panel, which shows every
// frame): the process's CPU time (all threads) and wall time at its first picture, then the
// frames, CPU and wall time since then and the peak resident memory; then it exits.
// Built by the bench target; used by scripts/bench-lean.sh.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double wallStart;

// The windows presented to, each with its count and the clocks at its first picture.
enum { kMostWindows = 64 };
static struct Window {
    unsigned long id;
    long pictures;
    double firstCpu, firstWall;
} windows[kMostWindows];
static int windowCount;

static double Clock(clockid_t id)
{
    struct timespec t;
    clock_gettime(id, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static void Presented(unsigned long id)
{
    int i = 0;
    while (i < windowCount && windows[i].id != id) ++i;
    if (i == windowCount) {
        if (windowCount == kMostWindows) return;
        windows[windowCount++] = (struct Window){id, 0, Clock(CLOCK_PROCESS_CPUTIME_ID), Clock(CLOCK_MONOTONIC)};
    }
    ++windows[i].pictures;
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
    const double cpu = Clock(CLOCK_PROCESS_CPUTIME_ID), wall = Clock(CLOCK_MONOTONIC);
    const struct Window* most = NULL;
    for (int i = 0; i < windowCount; ++i)
        if (!most || windows[i].pictures > most->pictures) most = &windows[i];
    char text[512];
    const struct Window none = {0, 0, cpu, wall};
    if (!most) most = &none;
    const int n = snprintf(text, sizeof text,
                           "probe: first frame cpu %.4f wall %.4f\n"
                           "probe: frames %ld cpu %.4f wall %.4f peak %ld KiB\n",
                           most->firstCpu, most->firstWall - wallStart, most->pictures > 0 ? most->pictures - 1 : 0,
                           cpu - most->firstCpu, wall - most->firstWall, PeakKiB());
    if (write(2, text, (size_t)n) < 0) _exit(1);
    _exit(0);
}

__attribute__((constructor)) static void Start(void)
{
    wallStart = Clock(CLOCK_MONOTONIC);
    signal(SIGTERM, Stop);
}

// A function of the library that really has it. A program that loads OpenGL or the X
// connection's libraries only with a module of its own (the window module, Qt's platform
// plugin) has them outside the global scope, where RTLD_NEXT does not look: then it is taken
// from the library itself, already loaded by the caller.
static void* Real(const char* name, const char* library)
{
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        if (loaded) found = dlsym(loaded, name);
    }
    return found;
}

void glXSwapBuffers(void* display, unsigned long drawable)
{
    static void (*real)(void*, unsigned long);
    if (!real) real = (void (*)(void*, unsigned long))Real("glXSwapBuffers", "libGLX.so.0");
    real(display, drawable);
    Presented(drawable);
}

// xcb's request functions return a cookie: a struct of one unsigned int.
typedef struct {
    unsigned int sequence;
} Cookie;

Cookie xcb_put_image(void* c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width, uint16_t height,
                     int16_t x, int16_t y, uint8_t leftPad, uint8_t depth, uint32_t length, const uint8_t* data)
{
    static Cookie (*real)(void*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t,
                          uint32_t, const uint8_t*);
    if (!real)
        real = (Cookie(*)(void*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t,
                          uint32_t, const uint8_t*))Real("xcb_put_image", "libxcb.so.1");
    Presented(drawable);
    return real(c, format, drawable, gc, width, height, x, y, leftPad, depth, length, data);
}

Cookie xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t totalWidth, uint16_t totalHeight,
                         uint16_t sourceX, uint16_t sourceY, uint16_t width, uint16_t height, int16_t x, int16_t y,
                         uint8_t depth, uint8_t format, uint8_t sendEvent, uint32_t segment, uint32_t offset)
{
    static Cookie (*real)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                          int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    if (!real)
        real = (Cookie(*)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                          int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t))Real("xcb_shm_put_image",
                                                                                                "libxcb-shm.so.0");
    Presented(drawable);
    return real(c, drawable, gc, totalWidth, totalHeight, sourceX, sourceY, width, height, x, y, depth, format,
                sendEvent, segment, offset);
}
