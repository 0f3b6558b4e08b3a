#include "RunLanguage.h"

#include "project/ProgramLanguage.h"

#include <QCoreApplication>

namespace {

QString requested;  // --lang
bool applying = false;

void ApplyToNewApplication()
{
    if (applying) ApplyLanguage(StartLanguage(requested));
}

}  // namespace

void ApplyLanguageToApplications(const QString& commandLine)
{
    requested = commandLine;
    // Qt keeps one list of start-up routines for the process, which the module's objects run too.
    static const bool registered = [] {
        qAddPreRoutine(ApplyToNewApplication);
        return true;
    }();
    (void)registered;
    applying = true;
    if (QCoreApplication::instance() != nullptr) ApplyToNewApplication();
}

void StopApplyingLanguage() { applying = false; }
