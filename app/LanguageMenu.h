#pragma once
// The "Язык / Language" menu: follow the system's language, Russian or English. Its title and
// the languages' names are written in both languages, so that a user who reads only one finds
// them. The choice is remembered in the settings and takes effect at the next start.
class QMenu;

void FillLanguageMenu(QMenu* menu);
