// The report's text, CSV and JSON forms read back by independent parsers (Qt's JSON reader and a
// small RFC 4180 reader here), on a valid path and on paths that fail for several reasons.
#include "model/PathReport.h"
#include "model/SoundingPath.h"
#include "report/ReportWriters.h"
#include "tests/support/EditorDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <vector>

namespace {

using Record = std::vector<std::string>;

// RFC 4180: fields separated by commas (or `separator`), records by CRLF, quoted fields may
// hold both.
std::vector<Record> ReadCsv(const std::string& text, bool& crlfOnly, char separator = ',')
{
    std::vector<Record> records;
    Record record;
    std::string field;
    bool quoted = false;
    crlfOnly = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            record.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' || c == '\n') {
            if (c == '\n' || i + 1 >= text.size() || text[i + 1] != '\n') crlfOnly = false;
            if (c == '\r') ++i;
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
        } else {
            field += c;
        }
    }
    return records;
}

// Locale-independent, as the files are.
float Float(const std::string& text)
{
    float value = -1e30f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

struct Case {
    const char* name;
    std::function<void(Parameters&)> change;
};

const std::vector<Case> Cases = {
    {"valid", [](Parameters&) {}},
    {"from outside and beyond the critical angle",
     [](Parameters& p) {
         p.CTPipe = 2000.0f;
         p.ShiftFocus = 30.0f;
     }},
    {"no diameter, case L",
     [](Parameters& p) {
         p.RPipe = 0.0f;
         p.SoundingCase = 1;
     }},
    {"ray through the bore", [](Parameters& p) { p.ChordLength = 48.0f; }},
    {"bracket on top, every part fits", [](Parameters& p) { p.ScobaKind = 1; }},
};

DesignRecord ReportFor(const Case& c)
{
    Parameters p;
    ApplyEditorDefaults(p);
    c.change(p);
    CalcSoundingPath(p);
    return MakeDesignRecord(p, "/projects/труба, 48.chordproj", 0);
}

const std::vector<std::pair<const char*, Vector3 PathReport::*>> Vectors = {
    {"FocusPoint", &PathReport::FocusPoint},
    {"ChordPoint", &PathReport::ChordPoint},
    {"WaveguideEnd", &PathReport::WaveguideEnd},
    {"WaveguideBaseEnd", &PathReport::WaveguideBaseEnd},
    {"PiezoEnd", &PathReport::PiezoEnd},
    {"BracketEarEnd", &PathReport::BracketEarEnd},
    {"RayDir", &PathReport::RayDir},
    {"PipeNormal", &PathReport::PipeNormal},
    {"WaveguideDir", &PathReport::WaveguideDir},
};

TEST(ReportWriters, JsonReadsBackToTheSameFigures)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const DesignRecord record = ReportFor(c);
        const PathReport& r = record.Path;
        QJsonParseError error;
        const QJsonObject json =
            QJsonDocument::fromJson(QByteArray::fromStdString(WriteReportJson(record)), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

        EXPECT_EQ(json["format"].toString(), "chord-transducer-details");
        EXPECT_EQ(json["version"].toInt(), 2);
        EXPECT_EQ(json["PathValid"].toBool(), r.PathValid);
        const QJsonArray faults = json["Faults"].toArray();
        ASSERT_EQ(faults.size(), qsizetype(r.Faults.size()));
        for (std::size_t i = 0; i < r.Faults.size(); ++i) {
            EXPECT_EQ(faults[i]["key"].toString(), PathFaultKey(r.Faults[i]));
            EXPECT_EQ(faults[i]["text"].toString(), QString::fromStdString(PathFaultText(r.Faults[i])));
        }
        EXPECT_EQ(json["SoundingCase"].toString(), r.TransverseCase ? "T" : "L");
        // Single precision survives the trip exactly.
        EXPECT_EQ(float(json["IncidenceAngle"].toDouble()), float(r.IncidenceAngle));
        const bool refracted =
            std::find(r.Faults.begin(), r.Faults.end(), PathFault::NoRefractedWave) == r.Faults.end();
        // Without a refracted wave the waveguide has no angle and the piezo element no height.
        EXPECT_EQ(json["PiezoHeight"].isNull(), !refracted);
        EXPECT_EQ(json["RefractionAngle"].isNull(), !refracted);
        if (refracted) {
            EXPECT_EQ(float(json["PiezoHeight"].toDouble()), float(r.PiezoHeight));
        }
        EXPECT_EQ(json["CriticalAngle"].isNull(), !r.CriticalAngle);
        if (r.CriticalAngle) {
            EXPECT_EQ(float(json["CriticalMargin"].toDouble()), float(*r.CriticalMargin));
        }
        for (const auto& [key, member] : Vectors) {
            const QJsonArray xyz = json[key].toArray();
            ASSERT_EQ(xyz.size(), 3) << key;
            const Vector3& v = r.*member;
            EXPECT_EQ(float(xyz[0].toDouble()), v.x) << key;
            EXPECT_EQ(float(xyz[1].toDouble()), v.y) << key;
            EXPECT_EQ(float(xyz[2].toDouble()), v.z) << key;
        }
        EXPECT_EQ(json["RayIntrusionDepth"].isNull(), !r.RayIntrusionDepth);
        if (r.RayIntrusionDepth) {
            EXPECT_EQ(float(json["RayIntrusionDepth"].toDouble()), float(*r.RayIntrusionDepth));
        }
        // A path that does not exist takes no time.
        EXPECT_EQ(json["RoundTripTime"].isNull(), !r.PathValid);
        EXPECT_EQ(json["WallTime"].isNull(), !r.PathValid);
        if (r.PathValid) {
            EXPECT_EQ(float(json["RoundTripTime"].toDouble()), float(*r.RoundTripTime));
        }
        // Whether the parts fit: each warning by its keys and its figure, [] when none.
        EXPECT_EQ(json["PartsFit"].toBool(), r.Fit.Fits());
        ASSERT_TRUE(json["FitWarnings"].isArray());
        const QJsonArray fit = json["FitWarnings"].toArray();
        ASSERT_EQ(fit.size(), qsizetype(r.Fit.Warnings.size()));
        for (std::size_t i = 0; i < r.Fit.Warnings.size(); ++i) {
            const FitWarning& w = r.Fit.Warnings[i];
            EXPECT_EQ(fit[i]["key"].toString(), FitCheckKey(w.Check));
            EXPECT_EQ(fit[i]["part"].toString(), FitPartKey(w.Part));
            if (w.Side == FitSide::None)
                EXPECT_TRUE(fit[i]["side"].isNull());
            else
                EXPECT_EQ(fit[i]["side"].toString(), FitSideKey(w.Side));
            EXPECT_EQ(float(fit[i]["by"].toDouble()), float(w.By));
            EXPECT_EQ(fit[i]["text"].toString(), QString::fromStdString(w.Text));
        }
        EXPECT_EQ(json["units"]["ChordPoint"].toString(), "мм");
        EXPECT_EQ(json["units"]["IncidenceAngle"].toString(), "°");
        EXPECT_EQ(json["units"]["RoundTripTime"].toString(), "мкс");
    }
}

// The start project's bracket lugs warn; with the bracket on top nothing does.
TEST(ReportWriters, JsonCarriesTheFitWarnings)
{
    const auto warnings = [](const Case& c) {
        const QJsonObject json =
            QJsonDocument::fromJson(QByteArray::fromStdString(WriteReportJson(ReportFor(c)))).object();
        return json["FitWarnings"].toArray();
    };
    const QJsonArray start = warnings(Cases.front());
    ASSERT_FALSE(start.isEmpty());
    EXPECT_EQ(start[0]["key"].toString(), "OutsideHousing");
    EXPECT_EQ(start[0]["part"].toString(), "Bracket");
    EXPECT_GT(start[0]["by"].toDouble(), 0.0);
    EXPECT_TRUE(warnings(Cases.back()).isEmpty());
}

TEST(ReportWriters, CsvReadsBackToTheSameFigures)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const DesignRecord record = ReportFor(c);
        const PathReport& r = record.Path;
        bool crlfOnly = false;
        const std::vector<Record> records = ReadCsv(WriteReportCsv(record), crlfOnly);
        EXPECT_TRUE(crlfOnly);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records[0], (Record{"section", "key", "label", "unit", "value"}));
        std::map<std::string, Record> byKey;
        for (const Record& record : records) {
            ASSERT_EQ(record.size(), 5u);
            byKey[record[1]] = record;
        }
        EXPECT_EQ(byKey["PathValid"][4], r.PathValid ? "true" : "false");
        for (PathFault fault : r.Faults) EXPECT_EQ(byKey[PathFaultKey(fault)][4], PathFaultText(fault));
        EXPECT_EQ(byKey["ChordPoint.x"][2], "Конец хорды, x");  // a label with a comma, quoted
        EXPECT_EQ(Float(byKey["ChordPoint.y"][4]), r.ChordPoint.y);
        EXPECT_EQ(Float(byKey["WaveguideDir.z"][4]), r.WaveguideDir.z);
        if (std::find(r.Faults.begin(), r.Faults.end(), PathFault::NoRefractedWave) == r.Faults.end())
            EXPECT_EQ(Float(byKey["RefractionAngle"][4]), float(r.RefractionAngle));
        else
            EXPECT_EQ(byKey["RefractionAngle"][4], "");
        EXPECT_EQ(byKey["RoundTripTime"][4].empty(), !r.PathValid);
        EXPECT_EQ(byKey["CriticalAngle"][4].empty(), !r.CriticalAngle);
        EXPECT_EQ(Float(byKey["RayInWall"][4]), float(r.Wall.RayInWall));
        EXPECT_EQ(byKey["WallTime"][3], "мкс");
    }
}

TEST(ReportWriters, TextIsTabSeparatedWithTheCallersDecimalSeparator)
{
    const DesignRecord record = ReportFor(Cases[1]);
    const PathReport& r = record.Path;
    for (const char* separator : {".", ","}) {
        const std::string text = WriteReportText(record, separator);
        const std::string s = separator;
        EXPECT_NE(text.find("\nУгол падения I\t°\t" + FormatFixed(r.IncidenceAngle, 2, s) + "\n"), std::string::npos);
        EXPECT_NE(text.find("\nУгол преломления W\t°\t—\n"), std::string::npos);
        EXPECT_NE(text.find("\nФокус\tмм\t0" + s + "000\t30" + s + "000\t0" + s + "000\n"), std::string::npos);
        for (PathFault fault : r.Faults)
            EXPECT_NE(text.find(std::string("\nПричина\t\t") + PathFaultText(fault) + "\n"), std::string::npos);
        // Recommendations with the decimals of the editor's fields.
        EXPECT_NE(text.find("\nРекомендованное смещение фокуса\tмм\t21" + s + "0\n"), std::string::npos);
        EXPECT_NE(text.find("\nСмещение фокуса минус рекомендованное\tмм\t9" + s + "0\n"), std::string::npos);
    }
}

// Every form opens with the inputs and then where the record comes from, before any figure.
TEST(ReportWriters, EveryFormOpensWithTheInputsAndTheOrigin)
{
    Parameters p;
    ApplyEditorDefaults(p);
    // The store keeps single precision: a wall of 8.2 comes out as 8.199997 and a focus shift of
    // 80.6 as 80.600006; the record says what was entered.
    p.RPipe = 57.15f;
    p.RPipeIn = 57.15f - 8.2f;
    p.CLPipe = 5900.0f;
    p.CTPipe = 3230.0f;
    p.PipeMaterialName = "Сталь 20";
    p.CLWSpeed = 2670.0f;
    p.ChordLength = 30.5f;
    p.MDistance = 17.5f;
    p.ShiftFocus = 80.6f;
    p.SoundingCase = 1;
    p.WLength = 14.5f;
    p.WDLength = 3.5f;
    p.PEPLength = 0.65f;
    p.ReflectorKind = 2;
    p.ReflDiameter = 2.5f;
    p.ReflLength = 3.0f;
    p.PEPDiameter = 6.0f;
    p.Frequency = 2.5f;
    p.CTWSpeed = 1150.0f;
    p.PipeDensity = 7850.0f;
    p.WDensity = 1180.0f;
    p.PipeAttenuation = 0.0f;
    p.WAttenuation = 0.15f;
    CalcSoundingPath(p);
    const DesignRecord record = MakeDesignRecord(p, "C:\\проекты\\узел.chordproj", 0);
    // key, JSON value, text row (label TAB unit TAB value)
    const std::vector<std::tuple<const char*, QJsonValue, std::string>> inputs = {
        {"PipeOuterDiameter", 114.3, "Наружный диаметр трубы\tмм\t114.3"},
        {"PipeWall", 8.2, "Толщина стенки трубы\tмм\t8.20"},  // the field takes hundredths
        {"CLPipe", 5900.0, "Скорость продольных волн в трубе\tм/с\t5900"},
        {"CTPipe", 3230.0, "Скорость поперечных волн в трубе\tм/с\t3230"},
        {"PipeMaterial", "Сталь 20", "Материал трубы\t\tСталь 20"},
        {"CLWSpeed", 2670.0, "Скорость продольных волн в волноводе\tм/с\t2670"},
        {"WaveguideMaterial", "", "Материал волновода\t\tсвой (скорости заданы)"},
        {"ChordLength", 30.5, "Длина хорды\tмм\t30.5"},
        {"MDistance", 17.5, "Расстояние M между отражателем и хордой\tмм\t17.5"},
        {"ShiftFocus", 80.6, "Смещение фокуса\tмм\t80.6"},
        {"SoundingCase", "L", "Волны в трубе\t\tпродольные (случай L)"},
        {"WLength", 14.5, "Длина волновода по оси\tмм\t14.5"},
        {"WDLength", 3.5, "Толщина основания волновода\tмм\t3.5"},
        {"PEPLength", 0.65, "Толщина пьезопластины\tмм\t0.65"},
        {"ReflectorKind", "FlatBottomAlongRay", "Отражатель\t\tплоскодонное отверстие по лучу"},
        {"ReflDiameter", 2.5, "Диаметр отражателя\tмм\t2.5"},
        {"ReflLength", 3.0, "Длина отражателя по оси\tмм\t3.0"},
        {"PEPDiameter", 6.0, "Диаметр пьезопластины\tмм\t6.0"},
        {"Frequency", 2.5, "Рабочая частота\tМГц\t2.50"},
        {"CTWSpeed", 1150.0, "Скорость поперечных волн в волноводе\tм/с\t1150"},
        {"PipeDensity", 7850.0, "Плотность материала трубы\tкг/м³\t7850"},
        {"WDensity", 1180.0, "Плотность материала волновода\tкг/м³\t1180"},
        {"PipeAttenuation", 0.0, "Затухание в трубе на 1 МГц (0 — не задано)\tдБ/мм\t0.000"},
        {"WAttenuation", 0.15, "Затухание в волноводе на 1 МГц (0 — не задано)\tдБ/мм\t0.150"},
    };
    const std::string text = WriteReportText(record);
    const std::size_t origin = text.find("\nДокумент\nВерсия программы\t\t" + std::string(ProgramVersion()) +
                                         "\nФайл проекта\t\tC:\\проекты\\узел.chordproj\nДата\t\t");
    ASSERT_NE(origin, std::string::npos) << text.substr(0, 400);
    EXPECT_TRUE(text.starts_with("Исходные данные\n"));
    EXPECT_LT(origin, text.find("Путь звука"));

    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(WriteReportJson(record))).object();
    const QJsonObject in = json["inputs"].toObject();
    EXPECT_EQ(in.size(), qsizetype(inputs.size()));
    EXPECT_EQ(json["document"]["ProjectFile"].toString(), QString::fromUtf8("C:\\проекты\\узел.chordproj"));
    EXPECT_EQ(json["document"]["ProgramVersion"].toString(), ProgramVersion());
    EXPECT_EQ(json["document"]["Date"].toString(), QString::fromStdString(ReportDate(0)));
    EXPECT_EQ(json["units"]["PipeWall"].toString(), "мм");

    bool crlfOnly = false;
    std::map<std::string, Record> csv;
    for (const Record& r : ReadCsv(WriteReportCsv(record), crlfOnly)) csv[r[0] + '/' + r[1]] = r;
    for (const auto& [key, value, row] : inputs) {
        SCOPED_TRACE(key);
        EXPECT_NE(text.find(row + "\n"), std::string::npos);
        // Exactly the entered value, not its single-precision neighbour.
        if (value.isDouble())
            EXPECT_EQ(in[key].toDouble(), value.toDouble());
        else
            EXPECT_EQ(in[key].toString(), value.toString());
        const std::string cell = csv[std::string("inputs/") + key][4];
        EXPECT_EQ(value.isDouble() ? QJsonValue(std::stod(cell)) : QJsonValue(QString::fromStdString(cell)), value);
    }
    EXPECT_EQ(ReportDate(0).size(), std::string("1970-01-01T00:00:00+00:00").size());
}

// A spreadsheet takes the file as it is: a byte-order mark for UTF-8, and fields split by ";"
// where numbers carry a decimal comma, so each line still has its five fields.
TEST(ReportWriters, SpreadsheetCsvSplitsIntoItsColumnsInBothLocales)
{
    const DesignRecord record = ReportFor(Cases[0]);
    for (const auto& [decimal, separator] : {std::pair{",", ';'}, std::pair{".", ','}}) {
        SCOPED_TRACE(decimal);
        const std::string csv = WriteReport(record, ReportFormat::SpreadsheetCsv, decimal);
        ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBFsection" + std::string(1, separator) + "key"));
        bool crlfOnly = false;
        const std::vector<Record> records = ReadCsv(csv.substr(3), crlfOnly, separator);
        EXPECT_TRUE(crlfOnly);
        std::map<std::string, Record> byKey;
        for (const Record& r : records) {
            ASSERT_EQ(r.size(), 5u) << r[0];
            byKey[r[1]] = r;
        }
        EXPECT_EQ(byKey["PEPLength"][4], "0" + std::string(decimal) + "4");
        EXPECT_EQ(byKey["ChordPoint.x"][2], "Конец хорды, x");
        EXPECT_EQ(byKey["ProjectFile"][4], "/projects/труба, 48.chordproj");
        // Whether the path exists reads as the window says it; the scripts' CSV keeps true/false.
        EXPECT_EQ(byKey["PathValid"][4], "да");
    }
}

TEST(ReportWriters, FormatNames)
{
    EXPECT_EQ(ReportFormatFromName("text"), ReportFormat::Text);
    EXPECT_EQ(ReportFormatFromName("csv"), ReportFormat::Csv);
    EXPECT_EQ(ReportFormatFromName("csv-excel"), ReportFormat::SpreadsheetCsv);
    EXPECT_EQ(ReportFormatFromName("json"), ReportFormat::Json);
    EXPECT_EQ(ReportFormatFromName("JSON"), std::nullopt);
    EXPECT_EQ(ReportFormatFromName("xml"), std::nullopt);
}

}  // namespace
