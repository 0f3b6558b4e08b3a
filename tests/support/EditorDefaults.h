#pragma once
// The parameter store as the editors leave it with untouched controls: their start values,
// from the table of project inputs, with the sounding path calculated. Textures are left as
// they are.
#include "model/Params.h"
#include "model/ProjectInputs.h"

inline void ApplyEditorDefaults(Parameters& p) { DeriveStore(ProjectInputs{}, p); }
