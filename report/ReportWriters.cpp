#include "ReportWriters.h"

#include "JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

const char* const Axes[3] = {"x", "y", "z"};

// The shortest text that reads back as the same single-precision value: the calculation's own
// precision, no more digits than it holds.
std::string ExactNumber(double value)
{
    const float f = value == 0 ? 0.0f : static_cast<float>(value);
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, f);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::string CsvField(const std::string& text, char separator)
{
    if (text.find_first_of(std::string{separator} + "\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A field of the text report as a terminal shows it: control characters (C0, DEL and, in UTF-8,
// C1) escaped, so a newline in a file's name cannot forge a line nor an escape sequence in a
// material's name reach the terminal.
std::string TextField(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        char escape[8] = {};
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        } else if (c == 0xc2 && next >= 0x80 && next < 0xa0) {
            std::snprintf(escape, sizeof escape, "\\u%04x", next);
            out += escape;
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string JsonNumber(double value)
{
    // JSON has no NaN or infinity; the calculation keeps its outputs finite, this keeps the file valid.
    return std::isfinite(value) ? ExactNumber(value) : "null";
}

std::string JsonValue(const ReportRow& row)
{
    switch (row.kind) {
    case ReportRow::Kind::Number:
        return JsonNumber(row.Values[0]);
    case ReportRow::Kind::Vector:
        return "[" + JsonNumber(row.Values[0]) + ", " + JsonNumber(row.Values[1]) + ", " + JsonNumber(row.Values[2]) +
            "]";
    case ReportRow::Kind::Text:
        return JsonString(row.Code);
    case ReportRow::Kind::Flag:
        return row.Flag ? "true" : "false";
    case ReportRow::Kind::List: {
        std::string list = "[";
        for (std::size_t i = 0; i < row.Items.size(); ++i) {
            const auto& [key, text] = row.Items[i];
            if (list.size() > 1) list += ", ";
            if (row.KeysOnly) {
                list += JsonString(key);
                continue;
            }
            list += "{\"key\": " + JsonString(key);
            if (i < row.ItemCodes.size())
                for (const auto& [name, code] : row.ItemCodes[i])
                    list += ", " + JsonString(name) + ": " + (code.empty() ? "null" : JsonString(code));
            if (i < row.ItemFigures.size())
                for (const auto& [name, figure] : row.ItemFigures[i])
                    list += ", " + JsonString(name) + ": " + JsonNumber(figure);
            list += ", \"text\": " + JsonString(text) + "}";
        }
        return list + "]";
    }
    case ReportRow::Kind::None:
        return "null";
    }
    return "null";
}

}  // namespace

std::optional<ReportFormat> ReportFormatFromName(std::string_view name)
{
    if (name == "text") return ReportFormat::Text;
    if (name == "csv") return ReportFormat::Csv;
    if (name == "csv-excel") return ReportFormat::SpreadsheetCsv;
    if (name == "json") return ReportFormat::Json;
    return std::nullopt;
}

char SpreadsheetSeparator(std::string_view decimalPoint) { return decimalPoint == "," ? ';' : ','; }

std::string WriteReportText(const DesignRecord& record, std::string_view decimalPoint)
{
    std::string out;
    for (const ReportSection& section : DesignTable(record)) {
        if (!out.empty()) out += '\n';
        out += section.Title + '\n';
        for (const ReportRow& row : section.Rows) {
            const std::string head = row.Label + '\t' + row.Unit + '\t';
            switch (row.kind) {
            case ReportRow::Kind::Number:
                out += head + FormatFixed(row.Values[0], row.Decimals, decimalPoint) + '\n';
                break;
            case ReportRow::Kind::Vector:
                out += head;
                for (int i = 0; i < 3; ++i)
                    out += FormatFixed(row.Values[i], row.Decimals, decimalPoint) + (i < 2 ? '\t' : '\n');
                break;
            case ReportRow::Kind::Text:
                out += head + TextField(row.Text) + '\n';
                break;
            case ReportRow::Kind::Flag:
                out += head + FlagText(row.Flag) + '\n';
                break;
            case ReportRow::Kind::List:
                for (const auto& item : row.Items) out += head + TextField(item.second) + '\n';
                break;
            case ReportRow::Kind::None:
                out += head + NoValueText + '\n';
                break;
            }
        }
    }
    return out;
}

namespace {

// For scripts (flags as true/false) or, for a spreadsheet, as the window shows them.
enum class CsvReader { Script, Person };

std::string Csv(const DesignRecord& record, char separator, std::string_view decimalPoint, CsvReader reader)
{
    const std::string comma(1, separator);
    std::string out = "section" + comma + "key" + comma + "label" + comma + "unit" + comma + "value\r\n";
    auto line = [&](const ReportSection& section, const std::string& key, const std::string& label,
                    const std::string& unit, const std::string& value) {
        out += CsvField(section.Key, separator) + separator + CsvField(key, separator) + separator +
            CsvField(label, separator) + separator + CsvField(unit, separator) + separator +
            CsvField(value, separator) + "\r\n";
    };
    auto number = [&](double value) {
        std::string text = ExactNumber(value);
        if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, decimalPoint);
        return text;
    };
    for (const ReportSection& section : DesignTable(record)) {
        for (const ReportRow& row : section.Rows) {
            switch (row.kind) {
            case ReportRow::Kind::Number:
                line(section, row.Key, row.Label, row.Unit, number(row.Values[0]));
                break;
            case ReportRow::Kind::Vector:
                for (int i = 0; i < 3; ++i)
                    line(section, row.Key + '.' + Axes[i], row.Label + ", " + Axes[i], row.Unit, number(row.Values[i]));
                break;
            case ReportRow::Kind::Text:
                line(section, row.Key, row.Label, row.Unit, row.Code);
                break;
            case ReportRow::Kind::Flag:
                line(section, row.Key, row.Label, row.Unit,
                     reader == CsvReader::Person ? FlagText(row.Flag)
                         : row.Flag              ? "true"
                                                 : "false");
                break;
            case ReportRow::Kind::List:
                for (const auto& [key, text] : row.Items)
                    if (row.KeysOnly)
                        line(section, row.Key, row.Label, row.Unit, key);
                    else
                        line(section, key, row.Label, row.Unit, text);
                break;
            case ReportRow::Kind::None:
                line(section, row.Key, row.Label, row.Unit, "");
                break;
            }
        }
    }
    return out;
}

}  // namespace

std::string WriteReportCsv(const DesignRecord& record) { return Csv(record, ',', ".", CsvReader::Script); }

std::string WriteSpreadsheetCsv(const DesignRecord& record, std::string_view decimalPoint)
{
    return "\xEF\xBB\xBF" + Csv(record, SpreadsheetSeparator(decimalPoint), decimalPoint, CsvReader::Person);
}

std::string WriteReportJson(const DesignRecord& record)
{
    std::string figures;
    std::string units;
    for (const ReportSection& section : DesignTable(record)) {
        std::string nested;
        for (const ReportRow& row : section.Rows) {
            const std::string pair = JsonString(row.Key) + ": " + JsonValue(row);
            if (section.Nested)
                nested += (nested.empty() ? "\n    " : ",\n    ") + pair;
            else
                figures += ",\n  " + pair;
            if (!row.Unit.empty())
                units += std::string(units.empty() ? "" : ", ") + JsonString(row.Key) + ": " + JsonString(row.Unit);
        }
        if (section.Nested) figures += ",\n  " + JsonString(section.Key) + ": {" + nested + "\n  }";
    }
    return "{\n  \"format\": \"chord-transducer-details\",\n  \"version\": 2" + figures + ",\n  \"units\": {" + units +
        "}\n}\n";
}

std::string WriteReport(const DesignRecord& record, ReportFormat format, std::string_view decimalPoint)
{
    switch (format) {
    case ReportFormat::Text:
        return WriteReportText(record, decimalPoint);
    case ReportFormat::Csv:
        return WriteReportCsv(record);
    case ReportFormat::SpreadsheetCsv:
        return WriteSpreadsheetCsv(record, decimalPoint);
    case ReportFormat::Json:
        return WriteReportJson(record);
    }
    return {};
}
