#include "WindowModule.h"

#include "ErrorLine.h"
#include "RunLanguage.h"

#include "model/Params.h"
#include "platform/qt/ProgramModule.h"

#include <QCoreApplication>

namespace {

// The failure's line in the run's language: the translators belong to an application object,
// which the program has not made when it hands a run to the module.
int FailWithoutModule(int& argc, char** argv, const char* text, const QString& detail)
{
    std::optional<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr) app.emplace(argc, argv);
    return Fail(QCoreApplication::translate("WindowModule", text).arg(detail));
}

}  // namespace

int RunInWindowModule(WindowWork work, const CommandRequest& request, int& argc, char** argv)
{
    const ProgramModuleEntry module = LoadProgramModule(kWindowModuleFile, kWindowModuleEntry);
    switch (module.status) {
    case ProgramModuleEntry::Status::Missing:
        return FailWithoutModule(argc, argv, QT_TRANSLATE_NOOP("WindowModule", "Модуль окна не найден: %1"),
                                 module.detail);
    case ProgramModuleEntry::Status::NotLoaded:
        return FailWithoutModule(argc, argv, QT_TRANSLATE_NOOP("WindowModule", "Модуль окна не загружается: %1"),
                                 module.detail);
    case ProgramModuleEntry::Status::Found:
        break;
    }
    const WindowModule* window = reinterpret_cast<WindowModuleEntry>(module.entry)();
    if (window == nullptr || window->abi != kWindowModuleAbi || window->requestSize != sizeof(CommandRequest))
        return FailWithoutModule(argc, argv,
                                 QT_TRANSLATE_NOOP("WindowModule", "Модуль окна %1 собран для другой версии программы"),
                                 module.file);
    StopApplyingLanguage();
    return window->run(work, request, argc, argv, Params);
}
