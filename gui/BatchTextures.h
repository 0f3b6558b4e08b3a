#pragma once
// The textures of a batch form's project, loaded into the engine's bank as the window loads
// them.
#include "cli/BatchProject.h"

class TextureBank;

// A loader for LoadBatchProject that puts the project's textures into bank, the program's own
// pictures from the data folder standing in for those that cannot be loaded.
BatchTextureLoader BatchTextures(TextureBank& bank);
