#include "Pipe.h"

#include "FixedMaterials.h"
#include "VertexStream.h"

#include "model/Params.h"
#include "model/PartDimensions.h"

#include <cmath>

using namespace d3d;

namespace {

constexpr float Pi = 3.14159f;
constexpr int SectorSteps = 180;  // 181 angles across the sector

// num / den, or 0 where a surface without size leaves nothing to scale by.
float Ratio(float num, float den) { return den != 0 ? num / den : 0.0f; }

}  // namespace

void DrawPipe(Device* device, VertexBuffer* buffer, const SceneTextures& textures)
{
    if (!Params.PipeView) return;
    device->SetMaterial(&Params.PipeMaterial);
    device->SetTexture(0, Params.PipeTextureView ? textures[SceneTexture::Pipe].get() : nullptr);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);

    DrawPipeSurface(device, buffer, Params.PipeInAlpha, Params.RPipeIn, Params.FiSector, Params.StartPipeLo,
                    Params.EndPipe);
    DrawPipeSurface(device, buffer, Params.PipeOutAlpha, Params.RPipe, Params.FiSector, Params.StartPipeHi,
                    Params.EndPipe);

    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    device->SetTexture(0, nullptr);
    device->SetMaterial(&MatBlack);

    DrawPipeArc(device, buffer, Params.RPipeIn, Params.FiSector, Params.EndPipe);
    DrawPipeArc(device, buffer, Params.RPipe, Params.FiSector, Params.EndPipe);
    if (Params.PipeBorderView) {
        DrawPipeArc(device, buffer, Params.RPipeIn, Params.FiSector, Params.StartPipeLo);
        DrawPipeArc(device, buffer, Params.RPipe, Params.FiSector, Params.StartPipeHi);
    }
}

void DrawPipeSurface(Device* device, VertexBuffer* buffer, int alpha, float r, float fi, float zStart, float zEnd)
{
    const float height = std::fabs(zEnd - zStart);
    const float arc = r * fi * Pi / 180.0f;
    // The longer side spans the texture once, the shorter a matching fraction: texels stay square.
    float su = 1, sv = 1;
    if (arc >= height)
        sv = Ratio(height, arc);
    else
        su = Ratio(arc, height);

    for (int i = 0; i <= SectorSteps; ++i) {
        const float theta = PipeSectorAngle(i, SectorSteps, fi);
        const float s = std::sin(theta), c = std::cos(theta);
        const float u = static_cast<float>(i) * su / SectorSteps;
        PipeVerts[2 * i] = MakeVertex(r * s, r * c, zStart, s, c, 0, u, 0);
        PipeVerts[2 * i + 1] = MakeVertex(r * s, r * c, zEnd, s, c, 0, u, sv);
    }

    const auto a = static_cast<uint32_t>(alpha);
    device->SetRenderState(D3DRS_BLENDFACTOR, D3DCOLOR_ARGB(a, a, a, a));
    SubmitVertices(buffer, PipeVerts);
    DrawBothFaces(device, D3DPT_TRIANGLESTRIP, 0, 2 * SectorSteps);
}

void DrawPipeArc(Device* device, VertexBuffer* buffer, float r, float fi, float z)
{
    // The arcs take their angles in double precision, unlike the surfaces.
    for (int i = 0; i <= SectorSteps; ++i) {
        const double theta = (i - 90) * 3.14159 * fi / 90.0 / 360.0;
        PipeVerts[i] = MakeVertex(static_cast<float>(r * std::sin(theta)), static_cast<float>(r * std::cos(theta)), z,
                                  0, 0, 0, 0, 0);
    }
    SubmitVertices(buffer, PipeVerts);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    device->DrawPrimitive(D3DPT_LINESTRIP, 0, SectorSteps);
}
