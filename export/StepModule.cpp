#include "StepModule.h"

#include "platform/qt/ProgramModule.h"

#include <QCoreApplication>

const StepWriter* LoadStepWriter(QString& error)
{
    // Loaded once and never unloaded: Open CASCADE keeps state for the whole process.
    static const StepWriter* loaded = nullptr;
    if (loaded != nullptr) return loaded;

    const ProgramModuleEntry module = LoadProgramModule(kStepModuleFile, kStepWriterEntry);
    switch (module.status) {
    case ProgramModuleEntry::Status::Missing:
        error = QCoreApplication::translate("StepModule", "Модуль STEP не найден: %1").arg(module.detail);
        return nullptr;
    case ProgramModuleEntry::Status::NotLoaded:
        error = QCoreApplication::translate("StepModule", "Модуль STEP не загружается: %1").arg(module.detail);
        return nullptr;
    case ProgramModuleEntry::Status::Found:
        break;
    }
    const StepWriter* writer = reinterpret_cast<StepWriterEntry>(module.entry)();
    if (writer == nullptr || writer->abi != kStepWriterAbi || writer->parametersSize != sizeof(Parameters)) {
        error = QCoreApplication::translate("StepModule", "Модуль STEP %1 собран для другой версии программы")
                    .arg(module.file);
        return nullptr;
    }
    loaded = writer;
    return loaded;
}
