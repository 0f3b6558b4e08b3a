// A window module of another version of the program: its numbers do not match this build's.
#include "cli/WindowCall.h"

namespace {

int Run(WindowWork, const CommandRequest&, int&, char**, const Parameters&) { return 99; }

}  // namespace

extern "C" Q_DECL_EXPORT const WindowModule* chord_window_module()
{
    static const WindowModule module{kWindowModuleAbi + 1, sizeof(CommandRequest), &Run};
    return &module;
}
