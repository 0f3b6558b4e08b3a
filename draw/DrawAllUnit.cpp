#include "DrawAllUnit.h"

#include "AcoustLines.h"
#include "AxesAndGrids.h"
#include "Housing.h"
#include "LemoConnectors.h"
#include "Pipe.h"
#include "ReflectorAndBracket.h"
#include "Waveguide.h"
#include "model/Params.h"

const std::vector<SceneStep>& SceneSteps()
{
    static const std::vector<SceneStep> steps = {
        {"Сетки", DrawGrids},
        {"Оси координат", DrawAxes},
        {"Хорда и лучи", DrawAcoustLines},
        {"Отражатель", DrawReflector},
        {"Вспомогательные линии", DrawGuides},
        {"Труба", DrawPipe},
        {"Пьезопластины", DrawPiezo},
        {"Волноводы", DrawWaveguide},
        {"Скобы", DrawBracket},
        {"Разъемы LEMO",
         [](Device* device, VertexBuffer* buffer) {
             if (Params.LemoView) DrawLemoConnectors(device, buffer);
         }},
        {"Корпус", DrawHousing},
    };
    return steps;
}

void DrawScene(Device* device, VertexBuffer* buffer)
{
    for (const SceneStep& step : SceneSteps()) step.draw(device, buffer);
}
