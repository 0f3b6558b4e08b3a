#include "Params.h"

#include <dlfcn.h>

// The program's store. The executable exports this function (CMakeLists.txt), so a module it
// loads, which carries its own copy of this file, finds the program's store instead of making
// a second one.
extern "C" Parameters* chord_program_store()
{
    static Parameters store;
    return &store;
}

namespace {

Parameters& ProcessStore()
{
    using Getter = Parameters* (*)();
    // The program's, where the program exports it; else (a test, a tool) this binary's own.
    if (auto* getter = reinterpret_cast<Getter>(dlsym(RTLD_DEFAULT, "chord_program_store"))) return *getter();
    return *chord_program_store();
}

}  // namespace

Parameters& Params = ProcessStore();
