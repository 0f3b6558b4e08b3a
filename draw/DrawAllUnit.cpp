#include "DrawAllUnit.h"

#include "AcoustLines.h"
#include "AxesAndGrids.h"
#include "Housing.h"
#include "LemoConnectors.h"
#include "Pipe.h"
#include "ReflectorAndBracket.h"
#include "Waveguide.h"
#include "model/Params.h"

void DrawScene(Device* device, VertexBuffer* buffer, const SceneTextures& textures)
{
    DrawGrids(device, buffer);
    DrawAxes(device, buffer);
    DrawAcoustLines(device, buffer);
    DrawReflector(device, buffer, textures);
    DrawGuides(device, buffer);
    DrawPipe(device, buffer, textures);
    DrawPiezo(device, buffer, textures);
    DrawWaveguide(device, buffer, textures);
    DrawBracket(device, buffer, textures);
    if (Params.LemoView) DrawLemoConnectors(device, buffer);
    DrawHousing(device, buffer, textures);
}
