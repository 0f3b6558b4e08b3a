#include "DesignWriters.h"

#include "JsonText.h"
#include "ReportTable.h"

#include "model/Translate.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr std::array<const char*, 16> Columns = {"name",
                                                 "outer_diameter",
                                                 "wall",
                                                 "chord_length",
                                                 "m_distance",
                                                 "shift_focus",
                                                 "incidence_angle_deg",
                                                 "refraction_angle_deg",
                                                 "valid",
                                                 "objective",
                                                 "range_from",
                                                 "range_to",
                                                 "range_unit",
                                                 "score",
                                                 "margin_percent",
                                                 "reason"};

// A cell: text (quoted in JSON) or a number, none for an empty cell.
struct Cell {
    std::optional<std::string> text{};
    std::optional<double> number{};
    bool flag = false, isFlag = false;
};

Cell Text(std::string text) { return {.text = std::move(text)}; }
Cell Number(std::optional<double> value) { return {.number = value && std::isfinite(*value) ? value : std::nullopt}; }

std::array<Cell, Columns.size()> Cells(const DesignRow& row)
{
    const DesignSolution& s = row.Solution;
    const DesignEvaluation& b = s.Best;
    const bool temperature = s.Objective == DesignObjective::Temperature;
    const auto found = [&](double value) { return s.Found ? Number(value) : Number(std::nullopt); };
    return {Text(row.Name),
            Number(row.OuterDiameter),
            Number(row.Wall),
            found(b.Point.ChordLength),
            found(b.Point.MDistance),
            found(b.Point.ShiftFocus),
            found(b.IncidenceAngle),
            found(b.RefractionAngle),
            Cell{.flag = s.Found, .isFlag = true},
            Text(temperature ? "temperature" : "speed"),
            found(b.RangeFrom),
            found(b.RangeTo),
            Text(temperature ? "degC" : "percent"),
            found(b.Score),
            found(b.Margin),
            Text(s.Reason)};
}

std::string CsvText(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvHeader()
{
    std::string header;
    for (std::size_t i = 0; i < Columns.size(); ++i) header += std::string(i ? "," : "") + Columns[i];
    return header + "\r\n";
}

std::string CsvLine(const DesignRow& row)
{
    std::string line;
    const auto cells = Cells(row);
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const Cell& c = cells[i];
        line += i ? "," : "";
        if (c.isFlag)
            line += c.flag ? "true" : "false";
        else if (c.text)
            line += CsvText(*c.text);
        else if (c.number)
            line += TenDigits(*c.number);
    }
    return line + "\r\n";
}

// The CSV's columns as the members of one object, each on its own line after `indent`.
std::string JsonMembers(const DesignRow& row, const std::string& indent)
{
    std::string out;
    const auto cells = Cells(row);
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const Cell& c = cells[i];
        std::string value = "null";
        if (c.isFlag)
            value = c.flag ? "true" : "false";
        else if (c.text)
            value = JsonString(*c.text);
        else if (c.number)
            value = TenDigits(*c.number);
        out += std::string(i ? "," : "") + "\n" + indent + "\"" + Columns[i] + "\": " + value;
    }
    return out;
}

std::string Json(const DesignRow& row)
{
    return "{\"format\": \"chord-transducer-design\", \"version\": 1," + JsonMembers(row, "  ") + "\n}\n";
}

std::string JsonSeries(const std::vector<DesignRow>& rows)
{
    std::string out = "{\"format\": \"chord-transducer-design-series\", \"version\": 1, \"designs\": [";
    for (std::size_t i = 0; i < rows.size(); ++i)
        out += std::string(i ? "," : "") + "\n  {" + JsonMembers(rows[i], "    ") + "\n  }";
    return out + (rows.empty() ? "]}\n" : "\n]}\n");
}

std::string Line(const std::string& name, const std::string& unit, const std::string& value)
{
    return name + "\t" + unit + "\t" + value + "\n";
}

std::string Text(const DesignRow& row)
{
    const DesignSolution& s = row.Solution;
    const DesignEvaluation& b = s.Best;
    const auto fixed = [](double value, int decimals) { return FormatFixed(value, decimals); };
    const std::string mm = translate("DesignWriters", "мм");
    const std::string degrees = "°";
    const bool temperature = s.Objective == DesignObjective::Temperature;
    std::string out = Line(translate("DesignWriters", "Проект"), "", row.Name);
    out += Line(translate("DesignWriters", "Наружный диаметр трубы"), mm, fixed(row.OuterDiameter, 2));
    out += Line(translate("DesignWriters", "Толщина стенки"), mm, fixed(row.Wall, 2));
    out += Line(translate("DesignWriters", "Цель"), "",
                temperature ? translate("DesignWriters", "наибольший диапазон температур")
                            : translate("DesignWriters", "наибольший диапазон изменения скорости в трубе"));
    out += Line(translate("DesignWriters", "Решение найдено"), "",
                s.Found ? translate("DesignWriters", "да") : translate("DesignWriters", "нет"));
    if (!s.Found) return out + Line(translate("DesignWriters", "Причина"), "", s.Reason);
    const std::string rangeUnit = temperature ? "°C" : "%";
    out += Line(translate("DesignWriters", "Длина хорды"), mm, fixed(b.Point.ChordLength, 2));
    out += Line("M", mm, fixed(b.Point.MDistance, 2));
    out += Line(translate("DesignWriters", "Смещение фокуса"), mm, fixed(b.Point.ShiftFocus, 2));
    out += Line(translate("DesignWriters", "Угол падения I"), degrees, fixed(b.IncidenceAngle, 2));
    out += Line(translate("DesignWriters", "Угол преломления W"), degrees, fixed(b.RefractionAngle, 2));
    out += Line(translate("DesignWriters", "Рабочий диапазон от"), rangeUnit, fixed(b.RangeFrom, 2));
    out += Line(translate("DesignWriters", "Рабочий диапазон до"), rangeUnit, fixed(b.RangeTo, 2));
    out += Line(translate("DesignWriters", "Запас до потери волны"), "%",
                std::isfinite(b.Margin) ? fixed(b.Margin, 2) : translate("DesignWriters", "не ограничен"));
    return out;
}

}  // namespace

std::optional<DesignFormat> DesignFormatFromName(std::string_view name)
{
    if (name == "text") return DesignFormat::Text;
    if (name == "csv") return DesignFormat::Csv;
    if (name == "json") return DesignFormat::Json;
    return std::nullopt;
}

std::string WriteDesign(const DesignRow& row, DesignFormat format)
{
    switch (format) {
    case DesignFormat::Csv:
        return CsvHeader() + CsvLine(row);
    case DesignFormat::Json:
        return Json(row);
    case DesignFormat::Text:
        break;
    }
    return Text(row);
}

std::string WriteDesignSeries(const std::vector<DesignRow>& rows, DesignFormat format)
{
    std::string out;
    switch (format) {
    case DesignFormat::Csv:
        out = CsvHeader();
        for (const DesignRow& row : rows) out += CsvLine(row);
        return out;
    case DesignFormat::Json:
        return JsonSeries(rows);
    case DesignFormat::Text:
        break;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? "\n" : "") + Text(rows[i]);
    return out;
}
