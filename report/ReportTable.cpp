#include "ReportTable.h"

#include <charconv>

namespace {

constexpr int AngleDecimals = 2;
constexpr int SpeedDecimals = 1;
constexpr int LengthDecimals = 3;
constexpr int DirectionDecimals = 4;
const char* const Degree = "°";
const char* const Millimetre = "мм";
const char* const MetrePerSecond = "м/с";

ReportRow Row(ReportRow::Kind kind, std::string key, std::string label, std::string unit = {}, int decimals = 0)
{
    ReportRow row;
    row.kind = kind;
    row.Key = std::move(key);
    row.Label = std::move(label);
    row.Unit = std::move(unit);
    row.Decimals = decimals;
    return row;
}

ReportRow Number(std::string key, std::string label, std::string unit, int decimals, double value)
{
    ReportRow row = Row(ReportRow::Kind::Number, std::move(key), std::move(label), std::move(unit), decimals);
    row.Values[0] = value;
    return row;
}

ReportRow Optional(std::string key, std::string label, std::string unit, int decimals, std::optional<double> value)
{
    ReportRow row = Number(std::move(key), std::move(label), std::move(unit), decimals, value.value_or(0));
    if (!value) row.kind = ReportRow::Kind::None;
    return row;
}

ReportRow VectorRow(std::string key, std::string label, std::string unit, int decimals, const Vector3& v)
{
    ReportRow row = Row(ReportRow::Kind::Vector, std::move(key), std::move(label), std::move(unit), decimals);
    row.Values = {v.x, v.y, v.z};
    return row;
}

ReportRow Point(std::string key, std::string label, const Vector3& v)
{
    return VectorRow(std::move(key), std::move(label), Millimetre, LengthDecimals, v);
}

ReportRow Direction(std::string key, std::string label, const Vector3& v)
{
    return VectorRow(std::move(key), std::move(label), "", DirectionDecimals, v);
}

} // namespace

const char* const NoValueText = "—";

std::string FlagText(bool flag) { return flag ? "да" : "нет"; }

std::vector<ReportSection> ReportTable(const PathReport& r)
{
    ReportRow valid = Row(ReportRow::Kind::Flag, "PathValid", "Путь существует");
    valid.Flag = r.PathValid;
    ReportRow faults = Row(ReportRow::Kind::List, "Faults", "Причина");
    for (PathFault fault : r.Faults) faults.Items.emplace_back(PathFaultKey(fault), PathFaultText(fault));

    ReportRow waves = Row(ReportRow::Kind::Text, "SoundingCase", "Волны в трубе");
    waves.Text = r.TransverseCase ? "поперечные (случай T)" : "продольные (случай L)";
    waves.Code = r.TransverseCase ? "T" : "L";

    return {
        {"path", "Путь звука", {valid, faults}},
        {"refraction",
         "Преломление",
         {
             Number("IncidenceAngle", "Угол падения I", Degree, AngleDecimals, r.IncidenceAngle),
             Number("RefractionAngle", "Угол преломления W", Degree, AngleDecimals, r.RefractionAngle),
             waves,
             Number("PipeSpeed", "Скорость в трубе", MetrePerSecond, SpeedDecimals, r.PipeSpeed),
             Number("WaveguideSpeed", "Скорость в волноводе", MetrePerSecond, SpeedDecimals, r.WaveguideSpeed),
             Optional("CriticalAngle", "Критический угол падения", Degree, AngleDecimals, r.CriticalAngle),
             Optional("CriticalMargin", "Запас до критического угла", Degree, AngleDecimals, r.CriticalMargin),
         }},
        {"points",
         "Точки (преобразователь у +X)",
         {
             Point("FocusPoint", "Фокус", r.FocusPoint),
             Point("ChordPoint", "Конец хорды", r.ChordPoint),
             Point("WaveguideEnd", "Конец волновода", r.WaveguideEnd),
             Point("WaveguideBaseEnd", "Конец основания волновода", r.WaveguideBaseEnd),
             Point("PiezoEnd", "Наружная грань ПЭП", r.PiezoEnd),
             Point("BracketEarEnd", "Конец уха скобы", r.BracketEarEnd),
         }},
        {"directions",
         "Направления",
         {
             Direction("RayDir", "Луч из фокуса", r.RayDir),
             Direction("PipeNormal", "Нормаль к поверхности трубы", r.PipeNormal),
             Direction("WaveguideDir", "Ось волновода", r.WaveguideDir),
         }},
        {"derived",
         "Производные величины",
         {
             Number("WaveguideToPipeAxis", "Угол оси волновода к оси трубы", Degree, AngleDecimals,
                    r.WaveguideToPipeAxis),
             Number("WaveguideToPipeNormal", "Угол оси волновода к нормали трубы", Degree, AngleDecimals,
                    r.WaveguideToPipeNormal),
             Number("RayLength", "Длина луча от фокуса до конца хорды", Millimetre, LengthDecimals, r.RayLength),
             Number("PiezoTwinDistance", "Расстояние между ПЭП и его зеркальной копией", Millimetre, LengthDecimals,
                    r.PiezoTwinDistance),
             Number("PiezoHeight", "Высота центра ПЭП над поверхностью трубы", Millimetre, LengthDecimals,
                    r.PiezoHeight),
         }},
    };
}

std::string FormatFixed(double value, int decimals, std::string_view decimalPoint)
{
    char buffer[64];
    // to_chars ignores the C library's locale, which Qt sets from the user's environment.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc{}) return std::to_string(value);
    std::string text(buffer, end);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, decimalPoint);
    return text;
}
