#include "WindowModule.h"

#include "platform/qt/ProgramModule.h"

int RunInWindowModule(WindowWork work, const CommandRequest& request, int& argc, char** argv)
{
    const ProgramModuleEntry module = LoadProgramModule(kWindowModuleFile, kWindowModuleEntry);
    switch (module.status) {
    case ProgramModuleEntry::Status::Missing:
        return Fail(QStringLiteral("Модуль окна не найден: %1").arg(module.detail));
    case ProgramModuleEntry::Status::NotLoaded:
        return Fail(QStringLiteral("Модуль окна не загружается: %1").arg(module.detail));
    case ProgramModuleEntry::Status::Found: break;
    }
    const WindowModule* window = reinterpret_cast<WindowModuleEntry>(module.entry)();
    if (window == nullptr || window->abi != kWindowModuleAbi || window->requestSize != sizeof(CommandRequest))
        return Fail(QStringLiteral("Модуль окна %1 собран для другой версии программы").arg(module.file));
    return window->run(work, request, argc, argv);
}
