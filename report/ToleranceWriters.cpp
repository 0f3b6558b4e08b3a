#include "ToleranceWriters.h"

#include "JsonText.h"
#include "ReportTable.h"

#include "model/Translate.h"

#include <cmath>
#include <vector>

namespace {

constexpr const char* CsvColumns = "temperature_c,pipe_speed,waveguide_speed,incidence_angle_deg,miss_mm,works";

std::string Fixed(double value, int decimals, std::string_view point) { return FormatFixed(value, decimals, point); }

// "%1" .. "%9" of a translated pattern replaced in order.
std::string Fill(std::string pattern, const std::vector<std::string>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "%" + std::to_string(i + 1);
        if (const std::size_t at = pattern.find(mark); at != std::string::npos)
            pattern.replace(at, mark.size(), values[i]);
    }
    return pattern;
}

enum class Failure { None, NoRefractedWave, OutsideWall, MissTooLarge };

Failure FailureOf(const BuildState& state)
{
    if (!state.Miss) return Failure::NoRefractedWave;
    if (!state.FitsWall) return Failure::OutsideWall;
    return state.Works ? Failure::None : Failure::MissTooLarge;
}

const char* FailureKey(Failure failure)
{
    switch (failure) {
    case Failure::NoRefractedWave:
        return "NoRefractedWave";
    case Failure::OutsideWall:
        return "OutsideWall";
    case Failure::MissTooLarge:
        return "MissTooLarge";
    case Failure::None:
        break;
    }
    return nullptr;
}

std::string JsonNumberOrNull(std::optional<double> value)
{
    const std::string text = value ? TenDigits(*value) : std::string();
    return text.empty() ? "null" : text;
}

std::string CurveCsv(const ToleranceReport& r)
{
    std::string out = std::string(CsvColumns) + "\r\n";
    for (const BuildState& s : r.Curve) {
        out += TenDigits(s.Temperature) + ',' + TenDigits(s.PipeSpeed) + ',' + TenDigits(s.WaveguideSpeed) + ',' +
            (s.IncidenceAngle ? TenDigits(*s.IncidenceAngle) : "") + ',' + (s.Miss ? TenDigits(*s.Miss) : "") + ',' +
            (s.Works ? "true" : "false") + "\r\n";
    }
    return out;
}

std::string Json(const ToleranceReport& r)
{
    const ToleranceInputs& in = r.Design.In;
    std::string out = "{\n  \"format\": \"chord-transducer-tolerance\",\n  \"version\": 1,\n";
    const auto member = [&](const char* key, const std::string& value) {
        out += std::string("  \"") + key + "\": " + value + ",\n";
    };
    member("Works", r.Works ? "true" : "false");
    member("Verdict", JsonString(ToleranceVerdict(r)));
    member("DesignTemperature", TenDigits(in.DesignTemperature));
    member("OperatingRange",
           "{\"from\": " + TenDigits(in.TemperatureMin) + ", \"to\": " + TenDigits(in.TemperatureMax) + "}");
    member("WorkingRange",
           r.Working
               ? "{\"from\": " + JsonNumberOrNull(r.WorkingFrom) + ", \"to\": " + JsonNumberOrNull(r.WorkingTo) + "}"
               : "null");
    member("AllowedMiss", TenDigits(in.AllowedMiss));
    member("AllowedMissFromReflector", in.AllowedMissFromReflector ? "true" : "false");
    member("Coefficients",
           "{\"Pipe\": " + JsonNumberOrNull(in.PipePerKelvin) +
               ", \"Waveguide\": " + JsonNumberOrNull(in.WaveguidePerKelvin) + "}");
    member("Tolerances",
           "{\"RodAngle\": " + TenDigits(in.RodAngle) + ", \"ChordEnd\": " + TenDigits(in.ChordEnd) + ", \"M\": " +
               TenDigits(in.M) + ", \"Hole\": " + TenDigits(in.Hole) + ", \"Wall\": " + TenDigits(in.Wall) +
               ", \"SpeedPercent\": " + TenDigits(in.SpeedPercent) + ", \"Distribution\": " +
               (in.Distribution == ToleranceDistribution::Normal ? "\"normal\"" : "\"uniform\"") + "}");
    if (r.Worst) {
        const Deviation& c = r.Worst->Corner;
        const Failure failure = FailureOf(r.Worst->State);
        member("WorstMiss", r.Worst->State.FitsWall ? JsonNumberOrNull(r.Worst->State.Miss) : "null");
        member("WorstFailure", FailureKey(failure) ? JsonString(FailureKey(failure)) : "null");
        member("WorstCorner",
               "{\"RodAngle\": " + TenDigits(c.RodAngle) + ", \"ChordEnd\": " + TenDigits(c.ChordEnd) + ", \"M\": " +
                   TenDigits(c.M) + ", \"HoleX\": " + TenDigits(c.HoleX) + ", \"HoleY\": " + TenDigits(c.HoleY) +
                   ", \"Wall\": " + TenDigits(c.Wall) + ", \"PipeSpeedPercent\": " + TenDigits(c.PipeSpeedPercent) +
                   ", \"WaveguideSpeedPercent\": " + TenDigits(c.WaveguideSpeedPercent) +
                   ", \"Temperature\": " + TenDigits(r.Worst->State.Temperature) + "}");
    } else {
        member("WorstMiss", "null");
        member("WorstFailure", "null");
        member("WorstCorner", "null");
    }
    member("Margin", JsonNumberOrNull(r.Margin));
    member("Yield", r.Yield ? TenDigits(r.Yield->Yield) : "null");
    member("Samples", r.Yield ? std::to_string(r.Yield->Samples) : "0");
    member("Seed", r.Yield ? std::to_string(r.Yield->Seed) : "0");
    std::string notes = "[";
    for (const std::string& note : r.Notes) notes += (notes.size() > 1 ? ", " : "") + JsonString(note);
    member("Notes", notes + "]");
    out += "  \"Curve\": [";
    for (std::size_t i = 0; i < r.Curve.size(); ++i) {
        const BuildState& s = r.Curve[i];
        out += std::string(i ? ",\n" : "\n") + "    {\"temperature_c\": " + TenDigits(s.Temperature) +
            ", \"pipe_speed\": " + TenDigits(s.PipeSpeed) + ", \"waveguide_speed\": " + TenDigits(s.WaveguideSpeed) +
            ", \"incidence_angle_deg\": " + JsonNumberOrNull(s.IncidenceAngle) +
            ", \"miss_mm\": " + JsonNumberOrNull(s.Miss) + ", \"works\": " + (s.Works ? "true" : "false") + "}";
    }
    return out + (r.Curve.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::string Text(const ToleranceReport& r, std::string_view point)
{
    const ToleranceInputs& in = r.Design.In;
    const std::string mm = translate("ToleranceWriters", "мм");
    std::string out = ToleranceVerdict(r, point) + "\n\n";
    const auto line = [&](const std::string& label, const std::string& value) { out += label + ": " + value + "\n"; };
    const auto coefficient = [&](std::optional<double> k) {
        return k ? Fixed(*k, 3, point) + ' ' + translate("ToleranceWriters", "м/с/К")
                 : translate("ToleranceWriters", "не задан");
    };
    line(translate("ToleranceWriters", "Расчётная температура"),
         TemperatureText(in.DesignTemperature, point, 1) + " °C");
    line(translate("ToleranceWriters", "Рабочий диапазон"),
         TemperatureText(in.TemperatureMin, point, 1) + " … " + TemperatureText(in.TemperatureMax, point, 1) + " °C");
    line(translate("ToleranceWriters", "Коэффициент скорости в трубе"), coefficient(in.PipePerKelvin));
    line(translate("ToleranceWriters", "Коэффициент скорости в волноводе"), coefficient(in.WaveguidePerKelvin));
    line(translate("ToleranceWriters", "Допуски"),
         Fill(translate("ToleranceWriters",
                        "угол среза ±%1°, конец хорды ±%2 мм, M ±%3 мм, отверстие ±%4 мм, стенка ±%5 мм, "
                        "скорости ±%6 %"),
              {Fixed(in.RodAngle, 2, point), Fixed(in.ChordEnd, 2, point), Fixed(in.M, 2, point),
               Fixed(in.Hole, 2, point), Fixed(in.Wall, 2, point), Fixed(in.SpeedPercent, 2, point)}));
    line(translate("ToleranceWriters", "Допустимый промах"),
         Fixed(in.AllowedMiss, 3, point) + ' ' + mm +
             (in.AllowedMissFromReflector ? translate("ToleranceWriters", " (половина диаметра отражателя)") : ""));
    if (!r.Design.Valid) return out;
    if (r.Working) {
        const auto end = [&](std::optional<double> t) {
            return t ? TemperatureText(*t, point, 1) + " °C" : translate("ToleranceWriters", "за пределами диапазона");
        };
        line(translate("ToleranceWriters", "Работает без допусков от"),
             end(r.WorkingFrom) + translate("ToleranceWriters", " до ") + end(r.WorkingTo));
    } else {
        line(translate("ToleranceWriters", "Работает без допусков"), translate("ToleranceWriters", "нигде"));
    }
    if (r.Worst) {
        const BuildState& s = r.Worst->State;
        const Deviation& c = r.Worst->Corner;
        line(translate("ToleranceWriters", "Худший случай"),
             (s.Miss && s.FitsWall ? Fixed(*s.Miss, 3, point) + ' ' + mm
                  : !s.Miss        ? translate("ToleranceWriters", "преломлённой волны нет")
                                   : translate("ToleranceWriters", "отверстие вне стенки")) +
                 Fill(translate("ToleranceWriters", " при %1 °C"), {TemperatureText(s.Temperature, point, 1)}));
        line(translate("ToleranceWriters", "Его сочетание"),
             Fill(translate("ToleranceWriters",
                            "угол %1°, конец хорды %2 мм, M %3 мм, отверстие (%4; %5) мм, стенка %6 мм, "
                            "скорость в трубе %7 %, в волноводе %8 %"),
                  {Fixed(c.RodAngle, 2, point), Fixed(c.ChordEnd, 2, point), Fixed(c.M, 2, point),
                   Fixed(c.HoleX, 2, point), Fixed(c.HoleY, 2, point), Fixed(c.Wall, 2, point),
                   Fixed(c.PipeSpeedPercent, 2, point), Fixed(c.WaveguideSpeedPercent, 2, point)}));
    }
    if (r.Yield)
        line(translate("ToleranceWriters", "Выход годных"),
             Fill(translate("ToleranceWriters", "%1 % (%2 из %3, зерно %4)"),
                  {Fixed(r.Yield->Yield * 100, 1, point), std::to_string(r.Yield->Working),
                   std::to_string(r.Yield->Samples), std::to_string(r.Yield->Seed)}));
    for (const std::string& note : r.Notes) out += note + "\n";
    out += "\n" +
        translate("ToleranceWriters", "Температура, °C; скорость в трубе, м/с; в волноводе, м/с; I′, °; промах, мм") +
        "\n";
    for (const BuildState& s : r.Curve)
        out += TemperatureText(s.Temperature, point, 1) + "\t" + Fixed(s.PipeSpeed, 1, point) + "\t" +
            Fixed(s.WaveguideSpeed, 1, point) + "\t" +
            (s.IncidenceAngle ? Fixed(*s.IncidenceAngle, 3, point) : NoValueText) + "\t" +
            (s.Miss ? Fixed(*s.Miss, 3, point) : NoValueText) + "\n";
    return out;
}

}  // namespace

std::optional<ToleranceFormat> ToleranceFormatFromName(std::string_view name)
{
    if (name == "text") return ToleranceFormat::Text;
    if (name == "csv") return ToleranceFormat::Csv;
    if (name == "json") return ToleranceFormat::Json;
    return std::nullopt;
}

std::string TemperatureText(double celsius, std::string_view point, int decimals)
{
    const std::string digits = FormatFixed(std::fabs(celsius), decimals, point);
    const bool zero = FormatFixed(0, decimals, point) == digits;
    return zero ? digits : (celsius < 0 ? "\u2212" : "+") + digits;
}

std::string ToleranceVerdict(const ToleranceReport& r, std::string_view point)
{
    const ToleranceInputs& in = r.Design.In;
    if (!r.Design.Valid)
        return translate("ToleranceWriters", "Допуски не оценить: у проекта нет пути звука при номинальных скоростях");
    const std::string range =
        Fill(translate("ToleranceWriters", "Работает от %1 до %2 °C при допусках: "),
             {TemperatureText(in.TemperatureMin, point), TemperatureText(in.TemperatureMax, point)});
    if (r.Works)
        return range + Fill(translate("ToleranceWriters", "да, запас %1 мм"), {Fixed(r.Margin.value_or(0), 2, point)});
    if (r.NominalFailsAt) {
        // The nominal build already fails: say where and why, as the curve shows it.
        const double t = *r.NominalFailsAt;
        const BuildState s =
            EvaluateBuild(r.Design, Deviation{}, t + (r.WorkingTo && t == *r.WorkingTo ? 1e-6 : -1e-6));
        const std::string why = s.Miss ? translate("ToleranceWriters", "луч уходит с отражателя")
                                       : translate("ToleranceWriters", "преломлённая волна пропадает");
        return range + Fill(translate("ToleranceWriters", "нет: при %1 °C %2"), {TemperatureText(t, point, 1), why});
    }
    if (!r.Worst) return range + translate("ToleranceWriters", "нет");
    const BuildState& s = r.Worst->State;
    const std::string at = TemperatureText(s.Temperature, point, 1);
    switch (FailureOf(s)) {
    case Failure::NoRefractedWave:
        return range +
            Fill(translate("ToleranceWriters",
                           "нет: в худшем сочетании допусков при %1 °C преломлённая волна пропадает"),
                 {at});
    case Failure::OutsideWall:
        return range +
            Fill(translate("ToleranceWriters", "нет: в худшем сочетании допусков отверстие выходит из стенки"), {});
    default:
        return range +
            Fill(translate("ToleranceWriters",
                           "нет: в худшем сочетании допусков при %1 °C промах %2 мм больше допустимого %3 мм"),
                 {at, Fixed(s.Miss.value_or(0), 2, point), Fixed(in.AllowedMiss, 2, point)});
    }
}

std::string WriteTolerance(const ToleranceReport& report, ToleranceFormat format, std::string_view decimalPoint)
{
    switch (format) {
    case ToleranceFormat::Csv:
        return CurveCsv(report);
    case ToleranceFormat::Json:
        return Json(report);
    case ToleranceFormat::Text:
        break;
    }
    return Text(report, decimalPoint);
}
