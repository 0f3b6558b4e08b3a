#include "ReportTable.h"

#include "model/ProjectInputs.h"

#include <charconv>

namespace {

constexpr int AngleDecimals = 2;
constexpr int SpeedDecimals = 1;
constexpr int LengthDecimals = 3;
constexpr int DirectionDecimals = 4;
constexpr int ShareDecimals = 4;
constexpr int TimeDecimals = 3;
// An input, and a recommendation for one, is shown with the decimals its field takes, so that
// copying it in gives the path shown.
int FieldDecimals(Input input) { return EntryOf(input).decimals; }
const char* const Degree = "°";
const char* const Millimetre = "мм";
const char* const MetrePerSecond = "м/с";
const char* const Microsecond = "мкс";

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

ReportRow Length(std::string key, std::string label, std::optional<double> value)
{
    return Optional(std::move(key), std::move(label), Millimetre, LengthDecimals, value);
}

ReportRow Time(std::string key, std::string label, std::optional<double> value)
{
    return Optional(std::move(key), std::move(label), Microsecond, TimeDecimals, value);
}

// A difference of an entered value from its recommendation, when there is one.
std::optional<double> Deviation(double entered, std::optional<double> recommended)
{
    if (!recommended) return std::nullopt;
    return entered - *recommended;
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

ReportRow TextRow(std::string key, std::string label, std::string text, std::string code)
{
    ReportRow row = Row(ReportRow::Kind::Text, std::move(key), std::move(label));
    row.Text = std::move(text);
    row.Code = std::move(code);
    return row;
}

ReportRow Material(std::string key, std::string label, const std::string& name)
{
    return TextRow(std::move(key), std::move(label), name.empty() ? "свой (скорости заданы)" : name, name);
}

ReportRow SoundingCase(bool transverse)
{
    return TextRow("SoundingCase", "Волны в трубе", transverse ? "поперечные (случай T)" : "продольные (случай L)",
                   transverse ? "T" : "L");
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

    const ReportRow waves = SoundingCase(r.TransverseCase);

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
        {"wall",
         "Стенка трубы",
         {
             Length("RPipeIn", "Внутренний радиус трубы", r.InnerRadius),
             Length("RPipe", "Наружный радиус трубы", r.OuterRadius),
             Length("ChordHeight", "Высота хорды (расстояние от оси трубы)", r.ChordHeight),
             Optional("ChordHeightShare", "Высота хорды в долях радиуса", "", ShareDecimals, r.ChordHeightShare),
             Length("FocusRadius", "Расстояние фокуса от оси трубы", r.Wall.FocusRadius),
             Length("RayClosestRadius", "Наименьшее расстояние луча от оси трубы", r.Wall.RayClosestRadius),
             Length("RayIntrusionDepth", "Глубина выхода луча за внутреннюю поверхность", r.RayIntrusionDepth),
             Length("RayIntrusionAt", "Расстояние от фокуса до самой глубокой точки луча", r.RayIntrusionAt),
             Length("WallAlongRay", "Толщина стенки у конца хорды вдоль луча", r.Wall.WallAlongRay),
             Length("RayInWall", "Длина луча в стенке", r.Wall.RayInWall),
             Length("ReflectorInnerRadius", "Ближайшая к оси точка отверстия отражателя",
                    r.Wall.ReflectorInnerRadius),
             Length("ReflectorOuterRadius", "Самая далёкая от оси точка отверстия отражателя",
                    r.Wall.ReflectorOuterRadius),
         }},
        {"times",
         "Время распространения звука",
         {
             Time("WallTime", "В стенке трубы по лучу", r.WallTime),
             Time("RodTime", "В стержне волновода", r.RodTime),
             Time("BaseTime", "В основании волновода", r.BaseTime),
             Time("RoundTripTime", "От ПЭП через отражатель до парного ПЭП", r.RoundTripTime),
         }},
        {"recommended",
         "Рекомендованные значения",
         {
             Optional("RecommendedChordLength", "Рекомендованная длина хорды", Millimetre, FieldDecimals(Input::ChordLength),
                      r.RecommendedChordLength),
             Optional("ChordLengthDeviation", "Длина хорды минус рекомендованная", Millimetre, FieldDecimals(Input::ChordLength),
                      Deviation(r.ChordLength, r.RecommendedChordLength)),
             Number("RecommendedShiftFocus", "Рекомендованное смещение фокуса", Millimetre, FieldDecimals(Input::ShiftFocus),
                    r.RecommendedShiftFocus),
             Number("ShiftFocusDeviation", "Смещение фокуса минус рекомендованное", Millimetre, FieldDecimals(Input::ShiftFocus),
                    r.ShiftFocus - r.RecommendedShiftFocus),
         }},
    };
}

std::vector<ReportSection> DesignTable(const DesignRecord& record)
{
    const ReportInputs& in = record.Inputs;
    const ReportOrigin& origin = record.Origin;
    std::vector<ReportSection> table = {
        {"inputs",
         "Исходные данные",
         {
             Number("PipeOuterDiameter", "Наружный диаметр трубы", Millimetre, FieldDecimals(Input::DPipe), in.PipeOuterDiameter),
             Number("PipeWall", "Толщина стенки трубы", Millimetre, FieldDecimals(Input::HPipe), in.PipeWall),
             Number("CLPipe", "Скорость продольных волн в трубе", MetrePerSecond, SpeedDecimals, in.CLPipe),
             Number("CTPipe", "Скорость поперечных волн в трубе", MetrePerSecond, SpeedDecimals, in.CTPipe),
             Material("PipeMaterial", "Материал трубы", in.PipeMaterial),
             Number("CLWSpeed", "Скорость продольных волн в волноводе", MetrePerSecond, SpeedDecimals, in.CLWSpeed),
             Material("WaveguideMaterial", "Материал волновода", in.WaveguideMaterial),
             Number("ChordLength", "Длина хорды", Millimetre, FieldDecimals(Input::ChordLength), in.ChordLength),
             Number("MDistance", "Расстояние M между отражателем и хордой", Millimetre, FieldDecimals(Input::MDistance), in.MDistance),
             Number("ShiftFocus", "Смещение фокуса", Millimetre, FieldDecimals(Input::ShiftFocus), in.ShiftFocus),
             SoundingCase(in.TransverseCase),
             Number("WLength", "Длина волновода по оси", Millimetre, FieldDecimals(Input::WLength), in.WLength),
             Number("WDLength", "Толщина основания волновода", Millimetre, FieldDecimals(Input::WDLength), in.WDLength),
             Number("PEPLength", "Толщина пьезопластины", Millimetre, FieldDecimals(Input::PEPLength), in.PEPLength),
         },
         true},
        {"document",
         "Документ",
         {
             TextRow("ProgramVersion", "Версия программы", origin.ProgramVersion, origin.ProgramVersion),
             TextRow("ProjectFile", "Файл проекта", origin.ProjectFile.empty() ? "не сохранён" : origin.ProjectFile,
                     origin.ProjectFile),
             TextRow("Date", "Дата", origin.Date, origin.Date),
         },
         true},
    };
    for (ReportSection& section : ReportTable(record.Path)) table.push_back(std::move(section));
    return table;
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
