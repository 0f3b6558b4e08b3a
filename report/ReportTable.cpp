#include "ReportTable.h"

#include "ToleranceWriters.h"

#include "model/ProjectInputs.h"
#include "model/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int AngleDecimals = 2;
constexpr int SpeedDecimals = 1;
constexpr int LengthDecimals = 3;
constexpr int DirectionDecimals = 4;
constexpr int ShareDecimals = 4;
constexpr int TimeDecimals = 3;
constexpr int PercentDecimals = 2;
constexpr int DecibelDecimals = 2;
// An input, and a recommendation for one, is shown with the decimals its field takes, so that
// copying it in gives the path shown.
int FieldDecimals(Input input) { return EntryOf(input).decimals; }
const char* const Degree = "°";
std::string Millimetre() { return translate("ReportTable", "мм"); }
std::string MetrePerSecond() { return translate("ReportTable", "м/с"); }
std::string Microsecond() { return translate("ReportTable", "мкс"); }
std::string KilogramPerCubicMetre() { return translate("ReportTable", "кг/м³"); }
std::string DecibelPerMillimetre() { return translate("ReportTable", "дБ/мм"); }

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
    return Optional(std::move(key), std::move(label), Millimetre(), LengthDecimals, value);
}

ReportRow Time(std::string key, std::string label, std::optional<double> value)
{
    return Optional(std::move(key), std::move(label), Microsecond(), TimeDecimals, value);
}

// A difference of an entered value from its recommendation, when there is one.
std::optional<double> DifferenceFrom(double entered, std::optional<double> recommended)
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
    return VectorRow(std::move(key), std::move(label), Millimetre(), LengthDecimals, v);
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
    return TextRow(
        std::move(key), std::move(label),
        name.empty() ? translate("ReportTable", "свой (скорости заданы)") : translate("Materials", name.c_str()), name);
}

// The reflector's kind as the project editor offers it; its code is the kind's stable name.
ReportRow ReflectorKind(int kind)
{
    static const char* const codes[] = {"None", "FlatBottomHorizontal", "FlatBottomAlongRay", "VerticalCylinder"};
    const char* const texts[] = {TRANSLATE_LATER("ReportTable", "нет"),
                                 TRANSLATE_LATER("ReportTable", "плоскодонное отверстие горизонтально"),
                                 TRANSLATE_LATER("ReportTable", "плоскодонное отверстие по лучу"),
                                 TRANSLATE_LATER("ReportTable", "цилиндр вертикально")};
    const std::size_t index = kind >= 0 && kind < int(std::size(codes)) ? std::size_t(kind) : 0;
    return TextRow("ReflectorKind", translate("ReportTable", "Отражатель"), translate("ReportTable", texts[index]),
                   codes[index]);
}

// An input as its field holds it: the store keeps it in single precision, the field at its
// decimals, and the record says what was entered.
ReportRow Entered(std::string key, std::string label, std::string unit, Input input, double value)
{
    return Number(std::move(key), std::move(label), std::move(unit), FieldDecimals(input),
                  Bounded(EntryOf(input), value));
}

ReportRow Percent(std::string key, std::string label, std::optional<double> value)
{
    return Optional(std::move(key), std::move(label), "%", PercentDecimals, value);
}

ReportRow Decibels(std::string key, std::string label, std::optional<double> value)
{
    return Optional(std::move(key), std::move(label), translate("ReportTable", "дБ"), DecibelDecimals, value);
}

ReportRow FlagRow(std::string key, std::string label, bool flag)
{
    ReportRow row = Row(ReportRow::Kind::Flag, std::move(key), std::move(label));
    row.Flag = flag;
    return row;
}

// The language's decimal mark, for a number inside a sentence.
std::string DecimalMark() { return translate("ReportTable", ","); }

std::string AngleText(double degrees) { return FormatFixed(degrees, 1, DecimalMark()) + Degree; }

// The four shares of one crossing of the boundary, an object of their own in JSON.
ReportSection EnergySection(std::string key, std::string title, const std::optional<EnergySplit>& e)
{
    const auto share = [&](std::string rowKey, std::string label, double EnergySplit::*member) {
        return Optional(std::move(rowKey), std::move(label), "", ShareDecimals,
                        e ? std::optional<double>((*e).*member) : std::nullopt);
    };
    return {std::move(key),
            std::move(title),
            {
                share("ReflectedL", translate("ReportTable", "Отражённая продольная"), &EnergySplit::ReflectedL),
                share("ReflectedT", translate("ReportTable", "Отражённая поперечная"), &EnergySplit::ReflectedT),
                share("TransmittedL", translate("ReportTable", "Прошедшая продольная"), &EnergySplit::TransmittedL),
                share("TransmittedT", translate("ReportTable", "Прошедшая поперечная"), &EnergySplit::TransmittedT),
            },
            true};
}

ReportRow SoundingCase(bool transverse)
{
    return TextRow("SoundingCase", translate("ReportTable", "Волны в трубе"),
                   transverse ? translate("ReportTable", "поперечные (случай T)")
                              : translate("ReportTable", "продольные (случай L)"),
                   transverse ? "T" : "L");
}

std::string Percent() { return "%"; }
std::string Celsius() { return "°C"; }
std::string PerKelvin() { return translate("ReportTable", "м/с/К"); }

// The operating conditions, the tolerances and what the analysis found.
ReportSection ToleranceSection(const Parameters& in, const ToleranceReport& r)
{
    const ToleranceInputs& t = r.Design.In;
    const auto coefficient = [](float stored) { return KnownCoefficient(stored); };
    ReportSection section{"tolerance", translate("ReportTable", "Температура и допуски"), {}, true};
    std::vector<ReportRow>& rows = section.Rows;
    rows.push_back(
        TextRow("Verdict", translate("ReportTable", "Вывод"), ToleranceVerdict(r), r.Works ? "works" : "fails"));
    rows.push_back(FlagRow("Works", translate("ReportTable", "Работает во всём диапазоне при допусках"), r.Works));
    rows.push_back(Entered("DesignTemperature", translate("ReportTable", "Расчётная температура"), Celsius(),
                           Input::DesignTemperature, in.DesignTemperature));
    rows.push_back(Entered("TemperatureMin", translate("ReportTable", "Рабочая температура от"), Celsius(),
                           Input::TemperatureMin, in.TemperatureMin));
    rows.push_back(Entered("TemperatureMax", translate("ReportTable", "Рабочая температура до"), Celsius(),
                           Input::TemperatureMax, in.TemperatureMax));
    const auto coefficientRow = [&](const char* key, std::string label, Input input, float stored) {
        const std::optional<double> k = coefficient(stored);
        return Optional(key, std::move(label), PerKelvin(), FieldDecimals(input),
                        k ? std::optional<double>(Bounded(EntryOf(input), *k)) : std::nullopt);
    };
    rows.push_back(coefficientRow("CLPipePerKelvin",
                                  translate("ReportTable", "Изменение скорости продольных волн в трубе"),
                                  Input::CLPipePerKelvin, in.CLPipePerKelvin));
    rows.push_back(coefficientRow("CTPipePerKelvin",
                                  translate("ReportTable", "Изменение скорости поперечных волн в трубе"),
                                  Input::CTPipePerKelvin, in.CTPipePerKelvin));
    rows.push_back(coefficientRow("CLWSpeedPerKelvin", translate("ReportTable", "Изменение скорости в волноводе"),
                                  Input::CLWSpeedPerKelvin, in.CLWSpeedPerKelvin));
    rows.push_back(Entered("ToleranceRodAngle", translate("ReportTable", "Допуск угла среза волновода, ±"), Degree,
                           Input::ToleranceRodAngle, in.ToleranceRodAngle));
    rows.push_back(Entered("ToleranceChordEnd", translate("ReportTable", "Допуск положения конца хорды, ±"),
                           Millimetre(), Input::ToleranceChordEnd, in.ToleranceChordEnd));
    rows.push_back(Entered("ToleranceM", translate("ReportTable", "Допуск расстояния M, ±"), Millimetre(),
                           Input::ToleranceM, in.ToleranceM));
    rows.push_back(Entered("ToleranceHole", translate("ReportTable", "Допуск положения отверстия, ±"), Millimetre(),
                           Input::ToleranceHole, in.ToleranceHole));
    rows.push_back(Entered("ToleranceWall", translate("ReportTable", "Допуск толщины стенки, ±"), Millimetre(),
                           Input::ToleranceWall, in.ToleranceWall));
    rows.push_back(Entered("ToleranceSpeedPercent", translate("ReportTable", "Разброс скоростей в партии, ±"),
                           Percent(), Input::ToleranceSpeedPercent, in.ToleranceSpeedPercent));
    rows.push_back(Number("AllowedMiss", translate("ReportTable", "Допустимый промах"), Millimetre(), LengthDecimals,
                          t.AllowedMiss));
    const bool normal = t.Distribution == ToleranceDistribution::Normal;
    rows.push_back(TextRow("ToleranceDistribution", translate("ReportTable", "Распределение отклонений"),
                           normal ? translate("ReportTable", "нормальное, допуск = 3σ")
                                  : translate("ReportTable", "равномерное в пределах допуска"),
                           normal ? "normal" : "uniform"));
    rows.push_back(Optional("WorkingFrom", translate("ReportTable", "Работает без допусков от (— ниже диапазона)"),
                            Celsius(), 1, r.WorkingFrom));
    rows.push_back(Optional("WorkingTo", translate("ReportTable", "Работает без допусков до (— выше диапазона)"),
                            Celsius(), 1, r.WorkingTo));
    double worstMiss = std::numeric_limits<double>::quiet_NaN();  // none: lost wave, out of the wall or no design
    if (r.Worst && r.Worst->State.FitsWall && r.Worst->State.Miss) worstMiss = *r.Worst->State.Miss;
    rows.push_back(Length("WorstMiss", translate("ReportTable", "Промах в худшем сочетании допусков"),
                          std::isnan(worstMiss) ? std::nullopt : std::optional<double>(worstMiss)));
    rows.push_back(Optional("WorstTemperature", translate("ReportTable", "Температура худшего сочетания"), Celsius(), 1,
                            r.Worst ? std::optional<double>(r.Worst->State.Temperature) : std::nullopt));
    rows.push_back(Length("Margin", translate("ReportTable", "Запас до допустимого промаха"), r.Margin));
    rows.push_back(Optional("Yield", translate("ReportTable", "Выход годных"), Percent(), 1,
                            r.Yield ? std::optional<double>(100 * r.Yield->Yield) : std::nullopt));
    rows.push_back(
        Number("YieldSamples", translate("ReportTable", "Случайных сборок"), "", 0, r.Yield ? r.Yield->Samples : 0));
    rows.push_back(Number("YieldSeed", translate("ReportTable", "Зерно"), "", 0, r.Yield ? double(r.Yield->Seed) : 0));
    return section;
}

// Whether the parts fit, and each warning with its part, side and figure beside its key.
ReportSection FitSection(const FitReport& fit)
{
    ReportRow warnings = Row(ReportRow::Kind::List, "FitWarnings", translate("ReportTable", "Замечание"));
    for (const FitWarning& w : fit.Warnings) {
        warnings.Items.emplace_back(FitCheckKey(w.Check), w.Text);
        warnings.ItemCodes.push_back({{"part", FitPartKey(w.Part)}, {"side", FitSideKey(w.Side)}});
        warnings.ItemFigures.push_back({{"by", w.By}});
    }
    warnings.Advisory = true;
    ReportRow fits =
        FlagRow("PartsFit", translate("ReportTable", "Детали помещаются и не мешают друг другу"), fit.Fits());
    fits.Advisory = true;
    return {"fit", translate("ReportTable", "Конструкция"), {fits, warnings}};
}

}  // namespace

const char* const NoValueText = "—";

std::string FlagText(bool flag) { return flag ? translate("ReportTable", "да") : translate("ReportTable", "нет"); }

// A fault's sentence, with the angle of a second wave where there is one.
std::string FaultSentence(PathFault fault, const PathReport& r)
{
    if (fault == PathFault::SecondModeEnters && r.Sound.SecondModeAngle) {
        std::string text = translate("ReportTable", "В трубу входит и продольная волна (под углом %1): два эха");
        if (const auto at = text.find("%1"); at != std::string::npos)
            text.replace(at, 2, AngleText(*r.Sound.SecondModeAngle));
        return text;
    }
    return PathFaultText(fault);
}

std::vector<ReportSection> ReportTable(const PathReport& r)
{
    ReportRow valid = Row(ReportRow::Kind::Flag, "PathValid", translate("ReportTable", "Путь существует"));
    valid.Flag = r.PathValid;
    ReportRow faults = Row(ReportRow::Kind::List, "Faults", translate("ReportTable", "Причина"));
    for (PathFault fault : r.Faults) faults.Items.emplace_back(PathFaultKey(fault), FaultSentence(fault, r));

    const ReportRow waves = SoundingCase(r.TransverseCase);
    // Without a refracted wave the waveguide has no angle (the drawing clamps it at 90°), and
    // a path that does not exist takes no time.
    const bool refracted = std::find(r.Faults.begin(), r.Faults.end(), PathFault::NoRefractedWave) == r.Faults.end();
    const auto ifRefracted = [&](double value) { return refracted ? std::optional<double>(value) : std::nullopt; };
    // A second wave in the wall spoils the echo, not the path's geometry: its times stand.
    const bool pathExists =
        std::all_of(r.Faults.begin(), r.Faults.end(), [](PathFault f) { return f == PathFault::SecondModeEnters; });
    const auto ifValid = [&](std::optional<double> value) { return pathExists ? value : std::nullopt; };

    std::vector<ReportSection> table = {
        {"path", translate("ReportTable", "Путь звука"), {valid, faults}},
        {"refraction",
         translate("ReportTable", "Преломление"),
         {
             Number("IncidenceAngle", translate("ReportTable", "Угол падения I"), Degree, AngleDecimals,
                    r.IncidenceAngle),
             Optional("RefractionAngle", translate("ReportTable", "Угол преломления W"), Degree, AngleDecimals,
                      ifRefracted(r.RefractionAngle)),
             waves,
             Number("PipeSpeed", translate("ReportTable", "Скорость в трубе"), MetrePerSecond(), SpeedDecimals,
                    r.PipeSpeed),
             Number("WaveguideSpeed", translate("ReportTable", "Скорость в волноводе"), MetrePerSecond(), SpeedDecimals,
                    r.WaveguideSpeed),
             Optional("CriticalAngle", translate("ReportTable", "Критический угол падения"), Degree, AngleDecimals,
                      r.CriticalAngle),
             Optional("CriticalMargin", translate("ReportTable", "Запас до критического угла"), Degree, AngleDecimals,
                      r.CriticalMargin),
         }},
        {"points",
         translate("ReportTable", "Точки (преобразователь у +X)"),
         {
             Point("FocusPoint", translate("ReportTable", "Фокус"), r.FocusPoint),
             Point("ChordPoint", translate("ReportTable", "Конец хорды"), r.ChordPoint),
             Point("WaveguideEnd", translate("ReportTable", "Конец волновода"), r.WaveguideEnd),
             Point("WaveguideBaseEnd", translate("ReportTable", "Конец основания волновода"), r.WaveguideBaseEnd),
             Point("PiezoEnd", translate("ReportTable", "Наружная грань ПЭП"), r.PiezoEnd),
             Point("BracketEarEnd", translate("ReportTable", "Конец уха скобы"), r.BracketEarEnd),
         }},
        {"directions",
         translate("ReportTable", "Направления"),
         {
             Direction("RayDir", translate("ReportTable", "Луч из фокуса"), r.RayDir),
             Direction("PipeNormal", translate("ReportTable", "Нормаль к поверхности трубы"), r.PipeNormal),
             Direction("WaveguideDir", translate("ReportTable", "Ось волновода"), r.WaveguideDir),
         }},
        {"derived",
         translate("ReportTable", "Производные величины"),
         {
             Optional("WaveguideToPipeAxis", translate("ReportTable", "Угол оси волновода к оси трубы"), Degree,
                      AngleDecimals, ifRefracted(r.WaveguideToPipeAxis)),
             Optional("WaveguideToPipeNormal", translate("ReportTable", "Угол оси волновода к нормали трубы"), Degree,
                      AngleDecimals, ifRefracted(r.WaveguideToPipeNormal)),
             Number("RayLength", translate("ReportTable", "Длина луча от фокуса до конца хорды"), Millimetre(),
                    LengthDecimals, r.RayLength),
             Number("PiezoTwinDistance", translate("ReportTable", "Расстояние между ПЭП и его зеркальной копией"),
                    Millimetre(), LengthDecimals, r.PiezoTwinDistance),
             Optional("PiezoHeight", translate("ReportTable", "Высота центра ПЭП над поверхностью трубы"), Millimetre(),
                      LengthDecimals, ifRefracted(r.PiezoHeight)),
         }},
        {"wall",
         translate("ReportTable", "Стенка трубы"),
         {
             Length("RPipeIn", translate("ReportTable", "Внутренний радиус трубы"), r.InnerRadius),
             Length("RPipe", translate("ReportTable", "Наружный радиус трубы"), r.OuterRadius),
             Length("ChordHeight", translate("ReportTable", "Высота хорды (расстояние от оси трубы)"), r.ChordHeight),
             Optional("ChordHeightShare", translate("ReportTable", "Высота хорды в долях радиуса"), "", ShareDecimals,
                      r.ChordHeightShare),
             Length("FocusRadius", translate("ReportTable", "Расстояние фокуса от оси трубы"), r.Wall.FocusRadius),
             Length("RayClosestRadius", translate("ReportTable", "Наименьшее расстояние луча от оси трубы"),
                    r.Wall.RayClosestRadius),
             Length("RayIntrusionDepth", translate("ReportTable", "Глубина выхода луча за внутреннюю поверхность"),
                    r.RayIntrusionDepth),
             Length("RayIntrusionAt", translate("ReportTable", "Расстояние от фокуса до самой глубокой точки луча"),
                    r.RayIntrusionAt),
             Length("WallAlongRay", translate("ReportTable", "Длина стенки вдоль линии луча от конца хорды"),
                    r.Wall.WallAlongRay),
             Length("RayInWall", translate("ReportTable", "Длина луча в стенке"), r.Wall.RayInWall),
             Length("ReflectorInnerRadius", translate("ReportTable", "Ближайшая к оси точка отверстия отражателя"),
                    r.Wall.ReflectorInnerRadius),
             Length("ReflectorOuterRadius", translate("ReportTable", "Самая далёкая от оси точка отверстия отражателя"),
                    r.Wall.ReflectorOuterRadius),
         }},
        {"times",
         translate("ReportTable", "Время распространения звука"),
         {
             Time("WallTime", translate("ReportTable", "В стенке трубы по лучу"), ifValid(r.WallTime)),
             Time("RodTime", translate("ReportTable", "В стержне волновода"), r.RodTime),
             Time("BaseTime", translate("ReportTable", "В основании волновода"), r.BaseTime),
             Time("RoundTripTime", translate("ReportTable", "От ПЭП через отражатель до парного ПЭП"),
                  ifValid(r.RoundTripTime)),
         }},
        {"recommended",
         translate("ReportTable", "Рекомендованные значения"),
         {
             Optional("RecommendedChordLength", translate("ReportTable", "Рекомендованная длина хорды"), Millimetre(),
                      FieldDecimals(Input::ChordLength), r.RecommendedChordLength),
             Optional("ChordLengthDeviation", translate("ReportTable", "Длина хорды минус рекомендованная"),
                      Millimetre(), FieldDecimals(Input::ChordLength),
                      DifferenceFrom(r.ChordLength, r.RecommendedChordLength)),
             Number("RecommendedShiftFocus", translate("ReportTable", "Рекомендованное смещение фокуса"), Millimetre(),
                    FieldDecimals(Input::ShiftFocus), r.RecommendedShiftFocus),
             Number("ShiftFocusDeviation", translate("ReportTable", "Смещение фокуса минус рекомендованное"),
                    Millimetre(), FieldDecimals(Input::ShiftFocus), r.ShiftFocus - r.RecommendedShiftFocus),
         }},
    };
    for (ReportSection& section : AcousticsTable(r.Sound)) table.push_back(std::move(section));
    table.push_back(FitSection(r.Fit));
    return table;
}

std::vector<ReportSection> AcousticsTable(const DesignAcoustics& a)
{
    ReportRow modes = Row(ReportRow::Kind::List, "ModesInPipe", translate("ReportTable", "Волны, входящие в трубу"));
    modes.KeysOnly = true;
    if (a.LongitudinalAngle)
        modes.Items.emplace_back("L",
                                 translate("ReportTable", "продольная под углом ") + AngleText(*a.LongitudinalAngle));
    if (a.ShearAngle)
        modes.Items.emplace_back("T", translate("ReportTable", "поперечная под углом ") + AngleText(*a.ShearAngle));
    const auto angle = [](std::string key, std::string label, std::optional<double> value) {
        return Optional(std::move(key), std::move(label), Degree, AngleDecimals, value);
    };
    const auto length = [](std::string key, std::string label, std::optional<double> value) {
        return Optional(std::move(key), std::move(label), Millimetre(), LengthDecimals, value);
    };
    return {
        {"modes",
         translate("ReportTable", "Волны в трубе и критические углы (из волновода)"),
         {
             angle("FirstCriticalAngle", translate("ReportTable", "Первый критический угол"), a.FirstCriticalAngle),
             angle("SecondCriticalAngle", translate("ReportTable", "Второй критический угол"), a.SecondCriticalAngle),
             modes,
             angle("SecondModeAngle",
                   a.TransverseCase ? translate("ReportTable", "Угол второй (продольной) волны в трубе")
                                    : translate("ReportTable", "Угол второй (поперечной) волны в трубе"),
                   a.SecondModeAngle),
             Percent("SpeedMarginPipePercent", translate("ReportTable", "Запас до потери волны: рост скорости в трубе"),
                     a.SpeedMarginPipePercent),
             Percent("SpeedMarginWaveguidePercent",
                     translate("ReportTable", "Запас до потери волны: падение скорости в волноводе"),
                     a.SpeedMarginWaveguidePercent),
         }},
        EnergySection("EnergyIn", translate("ReportTable", "Доли энергии: из волновода в трубу"), a.EnergyIn),
        EnergySection("EnergyBack", translate("ReportTable", "Доли энергии: эхо из трубы в волновод"), a.EnergyBack),
        {"loss",
         translate("ReportTable", "Потери на пути от ПЭП до парного ПЭП"),
         {
             Decibels("BoundaryLossDb", translate("ReportTable", "На границе волновод–труба, туда и обратно"),
                      a.BoundaryLossDb),
             Decibels("AttenuationLossDb",
                      translate("ReportTable", "Затухание в волноводе, основании и стенке, туда и обратно"),
                      a.AttenuationLossDb),
             FlagRow("WaveguideAttenuationKnown", translate("ReportTable", "Затухание волновода задано"),
                     a.RodAttenuationKnown),
             FlagRow("PipeAttenuationKnown", translate("ReportTable", "Затухание трубы задано"),
                     a.PipeAttenuationKnown),
             Decibels("RoundTripLossDb", translate("ReportTable", "Всего"), a.RoundTripLossDb),
         }},
        {"beam",
         translate("ReportTable", "Пучок"),
         {
             TextRow("BeamModel", translate("ReportTable", "Приближение"),
                     translate("ReportTable", "дальняя зона круглого поршня, плоская граница без контактного слоя"),
                     "FarFieldCircularPiston"),
             length("WavelengthWaveguide", translate("ReportTable", "Длина волны в волноводе"), a.WavelengthRod),
             length("WavelengthPipe", translate("ReportTable", "Длина волны в трубе"), a.WavelengthPipe),
             length("NearFieldLength", translate("ReportTable", "Ближняя зона ПЭП в волноводе"), a.NearFieldLength),
             length("PathInWaveguideWavelengths",
                    translate("ReportTable", "Путь до отражателя, приведённый к волноводу"), a.PathInRodWavelengths),
             FlagRow("ReflectorInFarField", translate("ReportTable", "Отражатель в дальней зоне"),
                     !a.ReflectorInNearField),
             angle("BeamHalfAngleRod", translate("ReportTable", "Половина угла расхождения (−6 дБ) в волноводе"),
                   a.BeamHalfAngleRod),
             angle("BeamHalfAnglePipe", translate("ReportTable", "Половина угла расхождения (−6 дБ) в трубе"),
                   a.BeamHalfAnglePipe),
             length("BeamWidthAtReflector", translate("ReportTable", "Ширина пучка (−6 дБ) у отражателя"),
                    a.BeamWidthAtReflector),
             FlagRow("HoleInBeam", translate("ReportTable", "Отверстие в пучке (−6 дБ)"), a.HoleInBeam),
             Percent("HoleInBeamPipeLowPercent",
                     translate("ReportTable", "Отверстие остаётся в пучке: падение скорости в трубе до"),
                     a.HoleInBeamPipeLowPercent),
             Percent("HoleInBeamPipeHighPercent",
                     translate("ReportTable", "Отверстие остаётся в пучке: рост скорости в трубе до"),
                     a.HoleInBeamPipeHighPercent),
         }},
    };
}

std::vector<ReportSection> DesignTable(const DesignRecord& record)
{
    const Parameters& in = record.Store;
    const ReportOrigin& origin = record.Origin;
    std::vector<ReportSection> table = {
        {"inputs",
         translate("ReportTable", "Исходные данные"),
         {
             Entered("PipeOuterDiameter", translate("ReportTable", "Наружный диаметр трубы"), Millimetre(),
                     Input::DPipe, 2.0 * in.RPipe),
             Entered("PipeWall", translate("ReportTable", "Толщина стенки трубы"), Millimetre(), Input::HPipe,
                     in.RPipe - in.RPipeIn),
             Entered("CLPipe", translate("ReportTable", "Скорость продольных волн в трубе"), MetrePerSecond(),
                     Input::CLPipe, in.CLPipe),
             Entered("CTPipe", translate("ReportTable", "Скорость поперечных волн в трубе"), MetrePerSecond(),
                     Input::CTPipe, in.CTPipe),
             Material("PipeMaterial", translate("ReportTable", "Материал трубы"), in.PipeMaterialName),
             Entered("CLWSpeed", translate("ReportTable", "Скорость продольных волн в волноводе"), MetrePerSecond(),
                     Input::CLWSpeed, in.CLWSpeed),
             Material("WaveguideMaterial", translate("ReportTable", "Материал волновода"), in.WMaterialName),
             Entered("ChordLength", translate("ReportTable", "Длина хорды"), Millimetre(), Input::ChordLength,
                     in.ChordLength),
             Entered("MDistance", translate("ReportTable", "Расстояние M между отражателем и хордой"), Millimetre(),
                     Input::MDistance, in.MDistance),
             Entered("ShiftFocus", translate("ReportTable", "Смещение фокуса"), Millimetre(), Input::ShiftFocus,
                     in.ShiftFocus),
             SoundingCase(in.SoundingCase == 0),
             Entered("WLength", translate("ReportTable", "Длина волновода по оси"), Millimetre(), Input::WLength,
                     in.WLength),
             Entered("WDLength", translate("ReportTable", "Толщина основания волновода"), Millimetre(), Input::WDLength,
                     in.WDLength),
             Entered("PEPLength", translate("ReportTable", "Толщина пьезопластины"), Millimetre(), Input::PEPLength,
                     in.PEPLength),
             ReflectorKind(in.ReflectorKind),
             Entered("ReflDiameter", translate("ReportTable", "Диаметр отражателя"), Millimetre(), Input::ReflDiameter,
                     in.ReflDiameter),
             Entered("ReflLength", translate("ReportTable", "Длина отражателя по оси"), Millimetre(), Input::ReflLength,
                     in.ReflLength),
             Entered("PEPDiameter", translate("ReportTable", "Диаметр пьезопластины"), Millimetre(), Input::PEPDiameter,
                     in.PEPDiameter),
             Entered("Frequency", translate("ReportTable", "Рабочая частота"), translate("ReportTable", "МГц"),
                     Input::Frequency, in.Frequency),
             Entered("CTWSpeed", translate("ReportTable", "Скорость поперечных волн в волноводе"), MetrePerSecond(),
                     Input::CTWSpeed, in.CTWSpeed),
             Entered("PipeDensity", translate("ReportTable", "Плотность материала трубы"), KilogramPerCubicMetre(),
                     Input::PipeDensity, in.PipeDensity),
             Entered("WDensity", translate("ReportTable", "Плотность материала волновода"), KilogramPerCubicMetre(),
                     Input::WDensity, in.WDensity),
             Entered("PipeAttenuation", translate("ReportTable", "Затухание в трубе на 1 МГц (0 — не задано)"),
                     DecibelPerMillimetre(), Input::PipeAttenuation, in.PipeAttenuation),
             Entered("WAttenuation", translate("ReportTable", "Затухание в волноводе на 1 МГц (0 — не задано)"),
                     DecibelPerMillimetre(), Input::WAttenuation, in.WAttenuation),
         },
         true},
        {"document",
         translate("ReportTable", "Документ"),
         {
             TextRow("ProgramVersion", translate("ReportTable", "Версия программы"), origin.ProgramVersion,
                     origin.ProgramVersion),
             TextRow("ProjectFile", translate("ReportTable", "Файл проекта"),
                     origin.ProjectFile.empty() ? translate("ReportTable", "не сохранён") : origin.ProjectFile,
                     origin.ProjectFile),
             TextRow("Date", translate("ReportTable", "Дата"), origin.Date, origin.Date),
         },
         true},
    };
    for (ReportSection& section : ReportTable(record.Path)) table.push_back(std::move(section));
    table.push_back(ToleranceSection(in, record.Tolerance));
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
