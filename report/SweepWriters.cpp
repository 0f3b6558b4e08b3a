#include "SweepWriters.h"

#include "JsonText.h"

#include <charconv>
#include <cmath>

namespace {

std::string Number(double value) { return TenDigits(value); }

// The row's values as text, empty where there is none.
std::vector<std::string> Cells(const SpeedDrift& d)
{
    std::vector<std::string> cells{Number(d.PipeChange), Number(d.WaveguideChange), Number(d.PipeSpeed),
                                   Number(d.WaveguideSpeed)};
    if (d.Ray) {
        cells.push_back(Number(d.Ray->IncidenceAngle));
        cells.push_back(Number(d.Ray->IncidenceChange));
        cells.push_back(Number(d.Ray->Miss));
        cells.push_back(d.Ray->TransmissionIn ? Number(*d.Ray->TransmissionIn) : std::string());
        cells.push_back(d.Ray->TransmissionBack ? Number(*d.Ray->TransmissionBack) : std::string());
    }
    cells.resize(SweepColumnCount);
    return cells;
}

bool HasTemperatures(const std::vector<SpeedDrift>& points)
{
    return !points.empty() && points.front().Temperature.has_value();
}

}  // namespace

const char* const TemperatureColumn = "temperature_c";

const char* const SweepColumns[SweepColumnCount] = {
    "pipe_speed_change_percent", "waveguide_speed_change_percent", "pipe_speed", "waveguide_speed",
    "incidence_angle_deg",       "incidence_change_deg",           "miss_mm",    "transmission_in",
    "transmission_back"};

std::optional<SweepFormat> SweepFormatFromName(std::string_view name)
{
    if (name == "csv") return SweepFormat::Csv;
    if (name == "json") return SweepFormat::Json;
    return std::nullopt;
}

std::string WriteSweepCsv(const std::vector<SpeedDrift>& points)
{
    std::string out;
    out.reserve(80 * (points.size() + 1));
    const bool temperatures = HasTemperatures(points);
    if (temperatures) out += std::string(TemperatureColumn) + ',';
    for (int i = 0; i < SweepColumnCount; ++i) out += std::string(i ? "," : "") + SweepColumns[i];
    out += "\r\n";
    for (const SpeedDrift& d : points) {
        const std::vector<std::string> cells = Cells(d);
        if (temperatures) out += Number(d.Temperature.value_or(NAN)) + ',';
        for (int i = 0; i < SweepColumnCount; ++i) {
            if (i) out += ',';
            out += cells[i];
        }
        out += "\r\n";
    }
    return out;
}

std::string WriteSweepJson(const SensitivityDesign& design, const std::vector<SpeedDrift>& points)
{
    const auto value = [](const std::string& text) { return text.empty() ? std::string("null") : text; };
    std::string out = "{\n  \"format\": \"chord-transducer-sweep\",\n  \"version\": 1,\n  \"nominal\": {"
                      "\"pipe_speed\": " +
        value(Number(design.PipeSpeed)) + ", \"waveguide_speed\": " + value(Number(design.WaveguideSpeed)) +
        ", \"incidence_angle_deg\": " + value(Number(design.IncidenceAngle)) +
        ", \"refraction_angle_deg\": " + value(Number(design.RefractionAngle)) +
        ", \"ray_length_mm\": " + value(Number(design.RayLength)) + "},\n  \"points\": [";
    for (std::size_t p = 0; p < points.size(); ++p) {
        const std::vector<std::string> cells = Cells(points[p]);
        out += p ? ",\n    {" : "\n    {";
        if (points[p].Temperature)
            out += std::string("\"") + TemperatureColumn + "\": " + value(Number(*points[p].Temperature)) + ", ";
        for (int i = 0; i < SweepColumnCount; ++i)
            out += std::string(i ? ", " : "") + '"' + SweepColumns[i] + "\": " + value(cells[i]);
        out += '}';
    }
    out += points.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::string WriteSweep(const SensitivityDesign& design, const std::vector<SpeedDrift>& points, SweepFormat format)
{
    return format == SweepFormat::Json ? WriteSweepJson(design, points) : WriteSweepCsv(points);
}
