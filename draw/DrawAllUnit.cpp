#include "DrawAllUnit.h"

#include "AcoustLines.h"
#include "AxesAndGrids.h"
#include "Housing.h"
#include "LemoConnectors.h"
#include "Pipe.h"
#include "ReflectorAndBracket.h"
#include "Waveguide.h"

#include "model/Params.h"
#include "model/Translate.h"

using namespace d3d;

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
        {TRANSLATE_LATER("SceneSteps", "Сетки"), Untextured<DrawGrids>},
        {TRANSLATE_LATER("SceneSteps", "Оси координат"), Untextured<DrawAxes>},
        {TRANSLATE_LATER("SceneSteps", "Хорда и лучи"), Untextured<DrawAcoustLines>},
        {TRANSLATE_LATER("SceneSteps", "Отражатель"), DrawReflector},
        {TRANSLATE_LATER("SceneSteps", "Вспомогательные линии"), Untextured<DrawGuides>},
        {TRANSLATE_LATER("SceneSteps", "Труба"), DrawPipe},
        {TRANSLATE_LATER("SceneSteps", "Пьезопластины"), DrawPiezo},
        {TRANSLATE_LATER("SceneSteps", "Волноводы"), DrawWaveguide},
        {TRANSLATE_LATER("SceneSteps", "Скобы"), DrawBracket},
        {TRANSLATE_LATER("SceneSteps", "Разъемы LEMO"), DrawLemoStep},
        {TRANSLATE_LATER("SceneSteps", "Корпус"), DrawHousing},
    };
    return steps;
}

void DrawScene(Device* device, VertexBuffer* buffer, const SceneTextures& textures)
{
    for (const SceneStep& step : SceneSteps()) step.draw(device, buffer, textures);
}
