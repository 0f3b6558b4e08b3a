#include "DrawAllUnit.h"

#include "AcoustLines.h"
#include "AxesAndGrids.h"
#include "Housing.h"
#include "LemoConnectors.h"
#include "Pipe.h"
#include "ReflectorAndBracket.h"
#include "Waveguide.h"
#include "model/Params.h"

namespace {

// A step that shows no texture.
template <void (*Draw)(Device*, VertexBuffer*)>
void Untextured(Device* device, VertexBuffer* buffer, const SceneTextures&)
{
    Draw(device, buffer);
}

void DrawLemoStep(Device* device, VertexBuffer* buffer, const SceneTextures&)
{
    if (Params.LemoView) DrawLemoConnectors(device, buffer);
}

}  // namespace

const std::vector<SceneStep>& SceneSteps()
{
    static const std::vector<SceneStep> steps = {
        {"Сетки", Untextured<DrawGrids>},
        {"Оси координат", Untextured<DrawAxes>},
        {"Хорда и лучи", Untextured<DrawAcoustLines>},
        {"Отражатель", DrawReflector},
        {"Вспомогательные линии", Untextured<DrawGuides>},
        {"Труба", DrawPipe},
        {"Пьезопластины", DrawPiezo},
        {"Волноводы", DrawWaveguide},
        {"Скобы", DrawBracket},
        {"Разъемы LEMO", DrawLemoStep},
        {"Корпус", DrawHousing},
    };
    return steps;
}

void DrawScene(Device* device, VertexBuffer* buffer, const SceneTextures& textures)
{
    for (const SceneStep& step : SceneSteps()) step.draw(device, buffer, textures);
}
