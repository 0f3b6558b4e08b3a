// The preset views fit the model into the panel: every outline point of the transducer, its
// housing and connectors lands inside the panel through the camera's own matrices, and the
// model fills a good part of it, for small and large pipes and panels of either shape.
#include "engine/Camera.h"
#include "model/PartDimensions.h"
#include "model/PresetViews.h"
#include "model/ProjectInputs.h"
#include "model/SoundingPath.h"
#include "platform/D3DXMath.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Where the camera puts a point, in the panel's normalised coordinates (-1 to 1 across it).
void Normalised(const Parameters& p, const Vector3& v, int width, int height, double& x, double& y)
{
    d3d::D3DXMATRIX wv, all;
    const d3d::D3DXMATRIX world = BuildWorldMatrix(p), view = BuildViewMatrix(),
                          projection = BuildProjectionMatrix(float(width), float(height));
    d3d::D3DXMatrixMultiply(&wv, &world, &view);
    d3d::D3DXMatrixMultiply(&all, &wv, &projection);
    const double in[4] = {v.x, v.y, v.z, 1};
    double out[4] = {};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) out[c] += in[r] * all(r, c);
    x = out[0] / out[3];
    y = out[1] / out[3];
}

std::vector<Vector3> KeyPoints(const Parameters& p)
{
    std::vector<Vector3> points = {p.ChordPoint, p.PiezoEnd, p.FocusPoint, LemoBasePoint(p, 0), LemoBasePoint(p, 1)};
    points.push_back(Vector3{-p.PiezoEnd.x, p.PiezoEnd.y, p.PiezoEnd.z});
    for (int side = 0; side <= 1; ++side) {
        const float a = HousingAngle(p, side, 1), r = HousingOuterRadius(p);
        for (const float z : {HousingBackZ(p), HousingFrontZ(p)})
            points.push_back(Vector3{r * std::cos(a), r * std::sin(a), z});
    }
    return points;
}

TEST(ViewFit, EveryPresetShowsTheWholeModelInThePanel)
{
    struct Project {
        const char* name;
        std::function<void(ProjectInputs&)> change;
    };
    const Project projects[] = {
        {"the start project", [](ProjectInputs&) {}},
        {"DN150 steel in a wide housing",
         [](ProjectInputs& in) {
             in.SetNumber(Input::DPipe, 168.3);
             in.SetNumber(Input::HPipe, 7.1);
             in.SetNumber(Input::ChordLength, 60);
             in.SetNumber(Input::ShiftFocus, 80.6);
             in.SetNumber(Input::UWidth, 90);
         }},
    };
    const std::pair<int, int> panels[] = {{757, 690}, {1600, 500}, {400, 900}};
    for (const Project& project : projects)
        for (const auto& [width, height] : panels)
            for (const PresetView& view : PresetViews()) {
                SCOPED_TRACE(std::string(project.name) + ", " + view.name + ", " + std::to_string(width) + "x" +
                             std::to_string(height));
                ProjectInputs inputs;
                project.change(inputs);
                Parameters p{};
                DeriveStore(inputs, p);
                ApplyPresetView(view, p, width, height);
                double widest = 0;
                for (const Vector3& v : KeyPoints(p)) {
                    double x = 0, y = 0;
                    Normalised(p, v, width, height, x, y);
                    EXPECT_LE(std::fabs(x), 1.0);
                    EXPECT_LE(std::fabs(y), 1.0);
                    widest = std::max({widest, std::fabs(x), std::fabs(y)});
                }
                EXPECT_GT(widest, 0.5);  // and fills a good part of it
            }
}

}  // namespace
