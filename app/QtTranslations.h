#pragma once
// Qt's own texts (file dialogs, the buttons of message boxes, edit menus) in Russian, to
// match the rest of the program whatever the user's locale.
class QCoreApplication;

// Installs the translator on app; false when Qt's Russian catalogue is not installed, in
// which case Qt's texts stay in English.
bool LoadQtTranslations(QCoreApplication& app);
