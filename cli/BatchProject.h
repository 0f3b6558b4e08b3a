#pragma once
// A project loaded for a batch form with no window: the file's values go onto the inputs and
// the view exactly as "Загрузить проект..." takes them, and the store is derived from them.
#include <QString>

class TextureBank;

// False with the error line (the file and the reason) when the project cannot be read; the
// store is then unchanged. What loading had to change (values outside their bounds or
// rounded, the chord, a material, the view, textures that could not be loaded) is written to
// standard error as notes. With the engine's textures the project's are loaded into them;
// without, they are left out.
bool LoadBatchProject(const QString& fileName, TextureBank* textures, QString& error);
