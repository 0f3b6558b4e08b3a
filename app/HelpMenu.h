#pragma once
// "Справка": the user guide and "О программе" (version, build, Qt and Open CASCADE, the
// licence, where the settings and the user's materials live).
#include <QString>
#include <QStringList>

class QWidget;

// The places the user guide (guide.html) is looked for, first found first: the build tree
// (doc/ beside the program), then the installed tree (../share/doc/chord-transducer).
QStringList GuideCandidates(const QString& programFolder);
// The first candidate that exists; empty when none does.
QString FindGuide(const QString& programFolder);

// The texts of "О программе": its title and its lines, as rich text.
QString AboutTitle();
QString AboutText();

// Opens the guide in the desktop's browser, or says where it was looked for.
void OpenGuide(QWidget* parent);
void ShowAbout(QWidget* parent);
