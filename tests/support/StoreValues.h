#pragma once
// Every value of the store by name, as text: what a test compares when the whole store must
// come out the same.
#include "model/Params.h"

#include <map>
#include <string>

// Every value of the store that the editors, the calculation and the view write, by name;
// textures by the file each is loaded from ("(none)": the program's own picture).
inline std::map<std::string, std::string> StoreValues(const Parameters& p)
{
    std::map<std::string, std::string> values;
    const auto number = [&](const std::string& name, double value) { values[name] = std::to_string(value); };
    const std::pair<const char*, const float Parameters::*> floats[] = {
        {"RPipe", &Parameters::RPipe}, {"RPipeIn", &Parameters::RPipeIn}, {"StartPipeHi", &Parameters::StartPipeHi},
        {"StartPipeLo", &Parameters::StartPipeLo}, {"EndPipe", &Parameters::EndPipe}, {"FiSector", &Parameters::FiSector},
        {"CLPipe", &Parameters::CLPipe}, {"CTPipe", &Parameters::CTPipe}, {"MDistance", &Parameters::MDistance},
        {"ChordLength", &Parameters::ChordLength}, {"ShiftFocus", &Parameters::ShiftFocus}, {"CLWSpeed", &Parameters::CLWSpeed},
        {"WLength", &Parameters::WLength}, {"WDiameter", &Parameters::WDiameter}, {"WDDiameter", &Parameters::WDDiameter},
        {"WDLength", &Parameters::WDLength}, {"WNormalLength", &Parameters::WNormalLength},
        {"PEPDiameter", &Parameters::PEPDiameter}, {"PEPLength", &Parameters::PEPLength}, {"ScLength", &Parameters::ScLength},
        {"ScWidth", &Parameters::ScWidth}, {"UWidth", &Parameters::UWidth}, {"ULength", &Parameters::ULength},
        {"UHeight", &Parameters::UHeight}, {"UZShift", &Parameters::UZShift}, {"LemoHalfGap", &Parameters::LemoHalfGap},
        {"LemoHeight", &Parameters::LemoHeight}, {"ReflLength", &Parameters::ReflLength},
        {"ReflDiameter", &Parameters::ReflDiameter}, {"XP", &Parameters::XP}, {"XM", &Parameters::XM}, {"YP", &Parameters::YP},
        {"YM", &Parameters::YM}, {"ZP", &Parameters::ZP}, {"ZM", &Parameters::ZM}, {"ArrowR", &Parameters::ArrowR},
        {"ArrowL", &Parameters::ArrowL}, {"NetStep", &Parameters::NetStep}, {"NetWidth", &Parameters::NetWidth},
        {"NetHeight", &Parameters::NetHeight}, {"NetLength", &Parameters::NetLength}, {"ViewScale", &Parameters::ViewScale},
        {"RotX", &Parameters::RotX}, {"RotY", &Parameters::RotY}, {"RotZ", &Parameters::RotZ}, {"ShiftY", &Parameters::ShiftY},
        {"ShiftZ", &Parameters::ShiftZ},
    };
    for (const auto& [name, member] : floats) number(name, p.*member);
    const std::pair<const char*, const Flag Parameters::*> flags[] = {
        {"PipeView", &Parameters::PipeView}, {"PipeBorderView", &Parameters::PipeBorderView},
        {"PipeTextureView", &Parameters::PipeTextureView}, {"ChordView", &Parameters::ChordView},
        {"AcoustLineView", &Parameters::AcoustLineView}, {"WNormalView", &Parameters::WNormalView},
        {"WTauView", &Parameters::WTauView}, {"WAxeView", &Parameters::WAxeView}, {"WView", &Parameters::WView},
        {"WTextureView", &Parameters::WTextureView}, {"PEPView", &Parameters::PEPView},
        {"PEPTextureView", &Parameters::PEPTextureView}, {"ScAxesView", &Parameters::ScAxesView},
        {"ScView", &Parameters::ScView}, {"ScTextureView", &Parameters::ScTextureView},
        {"UContureView", &Parameters::UContureView}, {"UView", &Parameters::UView},
        {"UTextureView", &Parameters::UTextureView}, {"LemoView", &Parameters::LemoView},
        {"ReflTextureView", &Parameters::ReflTextureView}, {"CoordinatesView", &Parameters::CoordinatesView},
        {"NetXYView", &Parameters::NetXYView}, {"NetXZView", &Parameters::NetXZView}, {"NetYZView", &Parameters::NetYZView},
        {"PathValid", &Parameters::PathValid},
    };
    for (const auto& [name, member] : flags) number(name, p.*member);
    const std::pair<const char*, const int32_t Parameters::*> integers[] = {
        {"SoundingCase", &Parameters::SoundingCase}, {"ScobaKind", &Parameters::ScobaKind},
        {"UnitKind", &Parameters::UnitKind}, {"ReflectorKind", &Parameters::ReflectorKind},
        {"PipeOutAlpha", &Parameters::PipeOutAlpha}, {"PipeInAlpha", &Parameters::PipeInAlpha},
        {"WAlpha", &Parameters::WAlpha}, {"PEPAlpha", &Parameters::PEPAlpha}, {"ScAlpha", &Parameters::ScAlpha},
        {"UAlpha", &Parameters::UAlpha}, {"ReflAlpha", &Parameters::ReflAlpha},
    };
    for (const auto& [name, member] : integers) number(name, p.*member);
    number("BackColor", p.BackColor);
    const std::pair<const char*, const d3d::D3DMATERIAL9 Parameters::*> materials[] = {
        {"PipeMaterial", &Parameters::PipeMaterial}, {"AcoustLineMaterial", &Parameters::AcoustLineMaterial},
        {"WMaterial", &Parameters::WMaterial}, {"PEPMaterial", &Parameters::PEPMaterial},
        {"ScMaterial", &Parameters::ScMaterial}, {"UMaterial", &Parameters::UMaterial},
        {"ReflMaterial", &Parameters::ReflMaterial}, {"AxesMaterial", &Parameters::AxesMaterial},
        {"NetMaterial", &Parameters::NetMaterial},
    };
    for (const auto& [name, member] : materials) {
        const d3d::D3DMATERIAL9& m = p.*member;
        for (const auto& [part, c] : {std::pair{"D", m.Diffuse}, {"A", m.Ambient}, {"S", m.Specular}, {"E", m.Emissive}})
            values[std::string(name) + "." + part] = std::to_string(c.r) + " " + std::to_string(c.g) + " " +
                                                     std::to_string(c.b) + " " + std::to_string(c.a);
        number(std::string(name) + ".Power", m.Power);
    }
    const std::pair<const char*, const Vector3 Parameters::*> points[] = {
        {"FocusPoint", &Parameters::FocusPoint}, {"ChordPoint", &Parameters::ChordPoint},
        {"PipeNormal", &Parameters::PipeNormal}, {"RayDir", &Parameters::RayDir},
        {"IncidenceNormal", &Parameters::IncidenceNormal}, {"PipeTangent", &Parameters::PipeTangent},
        {"WaveguideDir", &Parameters::WaveguideDir}, {"WaveguideSide", &Parameters::WaveguideSide},
        {"WaveguideEnd", &Parameters::WaveguideEnd}, {"WaveguideBaseEnd", &Parameters::WaveguideBaseEnd},
        {"PiezoEnd", &Parameters::PiezoEnd}, {"ReflectorPoint", &Parameters::ReflectorPoint},
        {"ReflectorDir", &Parameters::ReflectorDir}, {"BracketOrigin", &Parameters::BracketOrigin},
        {"BracketAxis", &Parameters::BracketAxis}, {"BracketSide", &Parameters::BracketSide},
        {"BracketUp", &Parameters::BracketUp}, {"BracketEarEnd", &Parameters::BracketEarEnd},
    };
    for (const auto& [name, member] : points) {
        const Vector3& v = p.*member;
        values[name] = std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
    }
    for (const SceneTextureRow& row : SceneTextureRows) {
        const std::string& file = p.TextureFiles[IndexOf(row.id)];
        values[row.key] = file.empty() ? "(none)" : file;
    }
    return values;
}

