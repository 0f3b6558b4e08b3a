#include "Params.h"

Parameters Params;

void ReleaseTextures(Parameters& p)
{
    for (TextureRef* slot : {&p.PipeTexture, &p.WTexture, &p.PEPTexture, &p.ReflTexture, &p.ScobaTexture,
                             &p.UnitTexture})
        slot->reset();
}
