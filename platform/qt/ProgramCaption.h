#pragma once
// The program's caption: the main window's title at start, and the title of every message
// box, whichever window it comes from (the main window's own title shows the last saved
// picture after a save).
#include <QCoreApplication>
#include <QString>

inline QString ProgramCaption()
{
    return QCoreApplication::translate("ProgramCaption", "Расчет хордового преобразователя (DirectX 9)");
}
