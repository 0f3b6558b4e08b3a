#include "DrawAllUnit.h"

#include "AcoustLines.h"
#include "AxesAndGrids.h"
#include "Housing.h"
#include "LemoConnectors.h"
#include "Pipe.h"
#include "ReflectorAndBracket.h"
#include "Waveguide.h"
#include "model/Params.h"

void DrawScene(Device* device, VertexBuffer* buffer)
{
    DrawGrids(device, buffer);
    DrawAxes(device, buffer);
    DrawAcoustLines(device, buffer);
    DrawReflector(device, buffer);
    DrawGuides(device, buffer);
    DrawPipe(device, buffer);
    DrawPiezo(device, buffer);
    DrawWaveguide(device, buffer);
    DrawBracket(device, buffer);
    if (Params.LemoView) DrawLemoConnectors(device, buffer);
    DrawHousing(device, buffer);
}
