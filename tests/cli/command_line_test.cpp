// The command line as a shell user meets it, with no display: the forms that need none, and
// every failure as one line on standard error, a non-zero status and no output file.
#include "RunProgram.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tuple>

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

TEST(CommandLine, HelpAndVersionNeedNoDisplay)
{
    const ProgramRun help = RunProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.errorLines.isEmpty()) << help.errorLines.join('\n').toStdString();
    for (const char* text : {"Usage: chord-transducer", "[PROJECT]", "--version", "Exit status"})
        EXPECT_TRUE(help.out.contains(text)) << text;
    // Every format a form takes is named where --format is described.
    const QString simplified = QString::fromUtf8(help.out).simplified();
    const QString format = simplified.mid(simplified.indexOf("--format <FORMAT>"), 300);
    for (const char* name : {"text", "csv,", "csv-excel", "json", "pdf"}) EXPECT_TRUE(format.contains(name)) << name;

    const ProgramRun version = RunProgram({"-v"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QByteArray("chord-transducer " CHORD_VERSION "\n"));
}

// A folder with projects: one that changes the waveguide's speed, one with it out of bounds,
// one cut short, one whose ray meets the pipe from outside.
class Projects {
public:
    Projects()
    {
        Write("project.chordproj", R"({"format": "chord-transducer-project", "version": "1.0",
                                       "project": {"CLWSpeed_PBSuperSpin": 2500}})");
        Write("clamped.chordproj", R"({"format": "chord-transducer-project", "version": "1.0",
                                       "project": {"CLWSpeed_PBSuperSpin": 99999}})");
        Write("broken.chordproj", R"({"format": "chord-transducer-project", "vers)");
        Write("changed.chordproj", R"json({"format": "chord-transducer-project", "version": "1.0",
                                       "project": {"DPipePBSuperSpin": 48, "ChordLengthPBSuperSpin": 500,
                                                   "HPipePBSuperSpin": 6.123456,
                                                   "PipeMaterialComboBox": "Сталь углеродистая (Ст20, AISI 1020)",
                                                   "CLPipe_PBSuperSpin": 5893, "CTPipe_PBSuperSpin": 3251},
                                       "view": {"ShiftZ": 1000000}})json");
        Write("far.chordproj", R"({"format": "chord-transducer-project", "version": "1.0",
                                   "project": {"ShiftFocusPBSuperSpin": 30}})");
    }
    QString Path(const QString& name) const { return folder_.filePath(name); }

private:
    void Write(const QString& name, const QByteArray& text)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir folder_;
};

TEST(CommandLine, ReportsTheProjectInEachFormatWithoutDisplay)
{
    const Projects projects;
    const ProgramRun text = RunProgram({"--report", projects.Path("project.chordproj")});
    EXPECT_EQ(text.status, 0);
    EXPECT_TRUE(text.errorLines.isEmpty()) << text.errorLines.join('\n').toStdString();
    EXPECT_TRUE(text.out.startsWith("Исходные данные\nНаружный диаметр трубы\tмм\t48.0\n"))
        << text.out.left(80).toStdString();
    EXPECT_TRUE(text.out.contains("\nПуть звука\nПуть существует\t\tда\n"));
    EXPECT_TRUE(text.out.contains("Скорость в волноводе\tм/с\t2500.0\n"));

    const ProgramRun csv = RunProgram({"--report", projects.Path("project.chordproj"), "--format", "CSV"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_TRUE(csv.out.startsWith("section,key,label,unit,value\r\ninputs,PipeOuterDiameter,"));

    // To a file; a value out of bounds is clamped as the editor clamps it, and noted.
    const QString json = projects.Path("report.json");
    const ProgramRun toFile =
        RunProgram({"--report", projects.Path("clamped.chordproj"), "--format", "json", "-o", json});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_TRUE(toFile.out.isEmpty());
    ASSERT_EQ(toFile.errorLines.size(), 1);
    EXPECT_TRUE(
        toFile.errorLines[0].startsWith("chord-transducer: note: «Скорость продольных волн в волноводе»: 99999"))
        << toFile.errorLines[0].toStdString();
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(report["format"].toString(), "chord-transducer-details");
    EXPECT_EQ(report["WaveguideSpeed"].toDouble(), 8000);
}

// The forms that draw nothing load a project with no window system at all: a platform that
// does not exist is never asked for. Every form lists what loading changed, and a shipped
// material is known to it.
// The output's language: --lang, else the user's language; keys and formats stay as they are.
TEST(CommandLine, OutputSpeaksTheChosenLanguage)
{
    const Projects projects;
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    struct Case {
        const char* language;  // LANGUAGE of the run
        QStringList options;
        const char* firstLine;
        const char* noteStart;
    } cases[] = {
        {"ru",
         {"--lang", "en"},
         "Inputs\nPipe outer diameter\tmm\t48.0\n",
         "chord-transducer: note: “Longitudinal wave speed in the waveguide”: "},
        {"en",
         {},
         "Inputs\nPipe outer diameter\tmm\t48.0\n",
         "chord-transducer: note: “Longitudinal wave speed in the waveguide”: "},
        {"en",
         {"--lang", "ru"},
         "Исходные данные\nНаружный диаметр трубы\tмм\t48.0\n",
         "chord-transducer: note: «Скорость продольных волн в волноводе»: "},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LANGUAGE", c.language);
        const ProgramRun run =
            RunProgram(QStringList{"--report", projects.Path("clamped.chordproj")} + c.options, false, environment);
        const std::string what = std::string(c.language) + " " + c.options.join(' ').toStdString();
        EXPECT_EQ(run.status, 0) << what;
        EXPECT_TRUE(run.out.startsWith(c.firstLine)) << what << ": " << run.out.left(80).toStdString();
        ASSERT_EQ(run.errorLines.size(), 1) << what;
        EXPECT_TRUE(run.errorLines[0].startsWith(QString::fromUtf8(c.noteStart))) << run.errorLines[0].toStdString();
        if (QString(c.firstLine).startsWith("Inputs")) {
            EXPECT_FALSE(QString::fromUtf8(run.out).contains(cyrillic)) << what;
            EXPECT_FALSE(run.errorLines[0].contains(cyrillic)) << run.errorLines[0].toStdString();
        }
    }
    // A file that cannot be written is said in the run's language too, also when the check
    // comes before the form's work.
    for (const QStringList& form : {QStringList{"--report", projects.Path("project.chordproj")},
                                    QStringList{"--export-step", projects.Path("project.chordproj")},
                                    QStringList{"--export-gltf", projects.Path("project.chordproj")}}) {
        const ProgramRun failed =
            RunProgram(QStringList{"--lang", "en"} + form + QStringList{"-o", "/no/such/folder/out"});
        EXPECT_EQ(failed.status, 1) << form.join(' ').toStdString();
        ASSERT_EQ(failed.errorLines.size(), 1) << form.join(' ').toStdString();
        EXPECT_TRUE(failed.errorLines[0].startsWith("chord-transducer: Could not write"))
            << failed.errorLines[0].toStdString();
        EXPECT_FALSE(failed.errorLines[0].contains(cyrillic)) << failed.errorLines[0].toStdString();
    }

    // The JSON's keys do not follow the language.
    const ProgramRun json =
        RunProgram({"--lang", "en", "--report", projects.Path("project.chordproj"), "--format", "json"});
    EXPECT_TRUE(json.out.contains("\"PathValid\": true")) << json.out.left(200).toStdString();
    EXPECT_TRUE(QJsonDocument::fromJson(json.out).object().contains("inputs"));

    const ProgramRun wrong = RunProgram({"--lang", "de", "--report", projects.Path("project.chordproj")});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.errorLines, QStringList{"chord-transducer: bad language 'de': expected ru or en"});
    EXPECT_TRUE(RunProgram({"--help"}).out.contains("--lang <ru|en>"));
}

TEST(CommandLine, BatchFormsWithoutWindowSystemListWhatLoadingChanged)
{
    const Projects projects;
    QProcessEnvironment noPlatform = QProcessEnvironment::systemEnvironment();
    noPlatform.remove("DISPLAY");
    noPlatform.remove("WAYLAND_DISPLAY");
    noPlatform.insert("QT_QPA_PLATFORM", "no-such-platform");
    const QStringList notes{
        "chord-transducer: note: «Толщина стенки»: 6.123456 округлено до 6.12 (знаков после запятой: 2)",
        "chord-transducer: note: «Длина хорды»: 500 больше диаметра трубы, в расчёте 48",
        "chord-transducer: note: «ShiftZ»: 1000000 вне пределов от 0 до 50, взято 50",
    };
    const QString project = projects.Path("changed.chordproj");
    for (const QStringList& arguments :
         {QStringList{"--report", project}, {"--export-step", project, "-o", projects.Path("p.step")}}) {
        const ProgramRun run = RunProgram(arguments, true, noPlatform);
        EXPECT_EQ(run.status, 0) << arguments[0].toStdString() << "\n" << run.errorLines.join('\n').toStdString();
        EXPECT_EQ(run.errorLines, notes) << arguments[0].toStdString();
    }
    const ProgramRun gltf = RunProgram({"--export-gltf", project, "-o", projects.Path("p.glb")});
    EXPECT_EQ(gltf.status, 0);
    EXPECT_EQ(gltf.errorLines, notes);
}

// Each input of a saved project, set away from its start value, is in the report as saved.
TEST(CommandLine, ReportOfASavedProjectHoldsEachInput)
{
    QTemporaryDir folder;
    const QString project = folder.filePath("узел.chordproj");
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"json({"format": "chord-transducer-project", "version": "1.0", "project": {
        "DPipePBSuperSpin": 120.5, "HPipePBSuperSpin": 7.5,
        "CLPipe_PBSuperSpin": 5893, "CTPipe_PBSuperSpin": 3251,
        "PipeMaterialComboBox": "Сталь углеродистая (Ст20, AISI 1020)",
        "CLWSpeed_PBSuperSpin": 2670, "M_PBSuperSpin": 17.5, "ChordLengthPBSuperSpin": 30.5,
        "ShiftFocusPBSuperSpin": -4.5, "CaseRadioGroup": 1, "WLengthPBSuperSpin": 14.5,
        "WDLengthPBSuperSpin": 3.5, "PEPLengthPBSuperSpin": 0.65}})json");
    file.close();
    const ProgramRun run = RunProgram({"--report", project, "--format", "json"});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(report["version"].toInt(), 2);
    const QJsonObject inputs = report["inputs"].toObject();
    const std::pair<const char*, QJsonValue> expected[] = {
        {"PipeOuterDiameter", 120.5},
        {"PipeWall", 7.5},
        {"CLPipe", 5893},
        {"CTPipe", 3251},
        {"PipeMaterial", "Сталь углеродистая (Ст20, AISI 1020)"},
        {"CLWSpeed", 2670},
        {"WaveguideMaterial", ""},
        {"ChordLength", 30.5},
        {"MDistance", 17.5},
        {"ShiftFocus", -4.5},
        {"SoundingCase", "L"},
        {"WLength", 14.5},
        {"WDLength", 3.5},
        {"PEPLength", 0.65},
        {"ReflectorKind", "FlatBottomHorizontal"},
        {"ReflDiameter", 2},
        {"ReflLength", 1},
        // Written before the acoustics: the waveguide's own figures are the start values.
        {"PEPDiameter", 8},
        {"Frequency", 1},
        {"CTWSpeed", 1120},
        {"PipeDensity", 7850},
        {"WDensity", 1180},
        {"PipeAttenuation", 0},
        {"WAttenuation", 0},
    };
    EXPECT_EQ(inputs.size(), qsizetype(std::size(expected)));
    for (const auto& [key, value] : expected) {
        if (value.isDouble())
            EXPECT_FLOAT_EQ(inputs[key].toDouble(), value.toDouble()) << key;
        else
            EXPECT_EQ(inputs[key], value) << key;
    }
    const QJsonObject document = report["document"].toObject();
    EXPECT_EQ(document["ProgramVersion"].toString(), CHORD_VERSION);
    EXPECT_EQ(document["ProjectFile"].toString(), QDir::toNativeSeparators(QFileInfo(project).absoluteFilePath()));
    EXPECT_TRUE(QDateTime::fromString(document["Date"].toString(), Qt::ISODate).isValid())
        << document["Date"].toString().toStdString();
}

// The spreadsheet's CSV follows the user's locale: ";" between fields where the decimal mark
// is ",", and every line keeps its five fields either way.
TEST(CommandLine, SpreadsheetCsvFollowsTheLocale)
{
    const Projects projects;
    for (const auto& [locale, separator, number] :
         {std::tuple{"ru_RU.UTF-8", ';', "0,4"}, std::tuple{"C.UTF-8", ',', "0.4"}}) {
        SCOPED_TRACE(locale);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", locale);
        const ProgramRun run =
            RunProgram({"--report", projects.Path("project.chordproj"), "--format", "csv-excel"}, false, environment);
        ASSERT_EQ(run.status, 0);
        ASSERT_TRUE(run.out.startsWith("\xEF\xBB\xBFsection")) << run.out.left(20).toStdString();
        const QList<QByteArray> lines = run.out.mid(3).split('\n');
        for (const QByteArray& line : lines) {
            if (line.isEmpty() || line.contains('"')) continue;  // a quoted field may hold the separator
            EXPECT_EQ(line.count(separator), 4) << line.toStdString();
        }
        EXPECT_TRUE(run.out.contains(QByteArray("inputs") + separator + "PEPLength" + separator));
        EXPECT_TRUE(run.out.contains(separator + QByteArray(number) + "\r\n"));
    }
}

struct Failure {
    QStringList arguments;  // "OUT" stands for the output file, which must not appear
    int status;
    QString says;  // part of the one error line
};

// The sweep's CSV read back: the grid in order, the speeds scaled from the project's, the ray
// on the focus at the nominal speeds and no ray beyond the critical angle; the JSON the same.
TEST(CommandLine, SweepsTheSpeedsIntoATableThatReadsBack)
{
    const Projects projects;
    const QString project = projects.Path("project.chordproj");  // waveguide 2500 m/s, pipe 3260 (case T)
    const ProgramRun csv = RunProgram({"--sweep", project, "--pipe-speed", "-5:5:11", "--waveguide-speed", "-10:10:3"});
    EXPECT_EQ(csv.status, 0);
    QStringList lines = QString::fromUtf8(csv.out).split("\r\n");
    ASSERT_EQ(lines.takeLast(), "");
    ASSERT_EQ(lines.size(), 1 + 11 * 3);
    EXPECT_EQ(lines.takeFirst(),
              "pipe_speed_change_percent,waveguide_speed_change_percent,pipe_speed,waveguide_speed,"
              "incidence_angle_deg,incidence_change_deg,miss_mm,transmission_in,transmission_back");
    int withoutRay = 0;
    double nominalAngle = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(',');
        ASSERT_EQ(cells.size(), 9) << lines[i].toStdString();
        const double pipe = cells[0].toDouble(), waveguide = cells[1].toDouble();
        EXPECT_EQ(pipe, -5 + i / 3) << i;
        EXPECT_EQ(waveguide, -10 + 10 * (i % 3)) << i;
        EXPECT_NEAR(cells[2].toDouble(), 3260 * (1 + pipe / 100), 1e-6);
        EXPECT_NEAR(cells[3].toDouble(), 2500 * (1 + waveguide / 100), 1e-6);
        // sin I′ grows with c_p′/c_w′: once it passes 1 there is no ray.
        const bool ray = !cells[6].isEmpty();
        EXPECT_EQ(!cells[4].isEmpty(), ray);
        EXPECT_EQ(!cells[5].isEmpty(), ray);
        EXPECT_EQ(!cells[7].isEmpty(), ray);
        withoutRay += !ray;
        if (pipe == 0 && waveguide == 0) {
            EXPECT_EQ(cells[6], "0");
            EXPECT_EQ(cells[5], "0");
            nominalAngle = cells[4].toDouble();
        }
        if (ray) {
            EXPECT_GE(cells[6].toDouble(), 0);
            // A share of the energy, the same both ways across the boundary (reciprocity).
            EXPECT_GT(cells[7].toDouble(), 0);
            EXPECT_LT(cells[7].toDouble(), 1);
            EXPECT_NEAR(cells[8].toDouble(), cells[7].toDouble(), 1e-6);
        }
    }
    EXPECT_NEAR(nominalAngle, 76.55, 0.01);
    ASSERT_GT(withoutRay, 0);
    ASSERT_EQ(csv.errorLines.size(), 1);
    EXPECT_TRUE(csv.errorLines[0].startsWith(QString("chord-transducer: note: %1 of 33 points").arg(withoutRay)))
        << csv.errorLines[0].toStdString();

    const QString json = projects.Path("sweep.json");
    const ProgramRun toFile =
        RunProgram({"--sweep", project, "--waveguide-speed=-2:2:5", "--format", "json", "-o", json});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_TRUE(toFile.out.isEmpty());
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject sweep = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(sweep["format"].toString(), "chord-transducer-sweep");
    EXPECT_EQ(sweep["nominal"].toObject()["waveguide_speed"].toDouble(), 2500);
    const QJsonArray points = sweep["points"].toArray();
    ASSERT_EQ(points.size(), 5);
    EXPECT_EQ(points[2].toObject()["miss_mm"].toDouble(-1), 0);
    EXPECT_EQ(points[4].toObject()["waveguide_speed_change_percent"].toDouble(), 2);
    EXPECT_EQ(points[4].toObject()["pipe_speed_change_percent"].toDouble(), 0);
}

// The design for the project's pipe: one row in CSV, the same keys in JSON, the design valid
// and the working range around the nominal speed.
TEST(CommandLine, DesignsThePipeInCsvAndJson)
{
    const Projects projects;
    const QString project = projects.Path("project.chordproj");
    const char* keys[] = {"name",
                          "outer_diameter",
                          "wall",
                          "chord_length",
                          "m_distance",
                          "shift_focus",
                          "incidence_angle_deg",
                          "refraction_angle_deg",
                          "valid",
                          "range_from",
                          "range_to"};

    const ProgramRun csv = RunProgram({"--design", project, "--format", "csv"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_TRUE(csv.errorLines.isEmpty()) << csv.errorLines.join('\n').toStdString();
    QStringList lines = QString::fromUtf8(csv.out).split("\r\n");
    ASSERT_EQ(lines.size(), 3);
    const QStringList header = lines[0].split(','), row = lines[1].split(',');
    ASSERT_EQ(header.size(), row.size());
    for (const char* key : keys) EXPECT_TRUE(header.contains(key)) << key;
    EXPECT_EQ(row[header.indexOf("name")], "project");
    EXPECT_EQ(row[header.indexOf("valid")], "true");

    const QString json = projects.Path("design.json");
    const ProgramRun toFile = RunProgram({"--design", project, "--format", "json", "-o", json});
    EXPECT_EQ(toFile.status, 0);
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject design = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(design["format"].toString(), "chord-transducer-design");
    for (const char* key : keys) EXPECT_TRUE(design.contains(key)) << key;
    EXPECT_TRUE(design["valid"].toBool());
    EXPECT_EQ(design["outer_diameter"].toDouble(), 48);
    EXPECT_LE(design["range_from"].toDouble(), 0);
    EXPECT_GE(design["range_to"].toDouble(), 0);
    EXPECT_EQ(design["chord_length"].toDouble(), row[header.indexOf("chord_length")].toDouble());
}

// A product line: one row a pipe in the list's order, a line that is not a pipe reported by its
// number while the rest goes on; the pipe tables by a range; with --out-dir each pipe's project
// (holding its design) and record, named from the pipe but always inside the folder.
TEST(CommandLine, DesignsAProductLineFromAListAndFromThePipeTables)
{
    const Projects projects;
    const QString project = projects.Path("project.chordproj");
    const QString list = projects.Path("pipes.csv");
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("name,outer diameter,wall\nDN50,60.3,3.91\nbroken,sixty,3\n\"DN100, thick\",114.3,\"8,56\"\n");
    }
    const ProgramRun csv = RunProgram({"--design-series", project, "--pipes", list, "--format", "csv"});
    EXPECT_EQ(csv.status, 1);
    ASSERT_EQ(csv.errorLines.size(), 1) << csv.errorLines.join('\n').toStdString();
    EXPECT_TRUE(csv.errorLines[0].contains("pipes.csv:3: bad outer diameter 'sixty'"))
        << csv.errorLines[0].toStdString();
    const QStringList lines = QString::fromUtf8(csv.out).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    const QStringList header = lines[0].split(',');
    EXPECT_TRUE(lines[1].startsWith("DN50,60.3,3.91,"));
    EXPECT_TRUE(lines[2].startsWith("\"DN100, thick\",114.3,8.56,")) << lines[2].toStdString();
    EXPECT_EQ(lines[1].split(',')[header.indexOf("valid")], "true");

    const ProgramRun table =
        RunProgram({"--design-series", project, "--pipe-table", "ASME-B36.10M:NPS2-NPS3:40", "--format", "json"});
    EXPECT_EQ(table.status, 0) << table.errorLines.join('\n').toStdString();
    const QJsonObject series = QJsonDocument::fromJson(table.out).object();
    EXPECT_EQ(series["format"].toString(), "chord-transducer-design-series");
    const QJsonArray designs = series["designs"].toArray();
    ASSERT_EQ(designs.size(), 3);  // NPS 2, 2½ and 3
    EXPECT_EQ(designs[0].toObject()["name"].toString(), "ASME B36.10M NPS 2 Sch 40");
    EXPECT_EQ(designs[0].toObject()["outer_diameter"].toDouble(), 60.3);
    for (const QJsonValue& design : designs) EXPECT_TRUE(design.toObject().contains("range_to"));

    const QTemporaryDir out;
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("../DN50,60.3,3.91\n");
    }
    const ProgramRun files =
        RunProgram({"--design-series", project, "--pipes", list, "--format", "csv", "--out-dir", out.path()});
    EXPECT_EQ(files.status, 0) << files.errorLines.join('\n').toStdString();
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name), QStringList({"_DN50.chordproj", "_DN50.pdf"}));
    const QString chord = QString::fromUtf8(files.out).split("\r\n")[1].split(',')[3];
    const ProgramRun saved = RunProgram({"--report", QDir(out.path()).filePath("_DN50.chordproj"), "--format", "json"});
    EXPECT_EQ(QJsonDocument::fromJson(saved.out).object()["inputs"].toObject()["ChordLength"].toDouble(),
              chord.toDouble());
}

TEST(CommandLine, FailuresSayOneLineAndWriteNothing)
{
    const Projects projects;
    const QString project = projects.Path("project.chordproj");
    const QString out = projects.Path("out.txt");
    const QString picture = projects.Path("out.png");
    const Failure failures[] = {
        {{"--report", projects.Path("missing.chordproj"), "-o", "OUT"}, 1, "missing.chordproj"},
        {{"--report", projects.Path("broken.chordproj"), "-o", "OUT"}, 1, "broken.chordproj"},
        {{"--design", projects.Path("broken.chordproj"), "-o", "OUT"}, 1, "broken.chordproj"},
        {{"--design", project, "--format", "xml"}, 2, "unknown design format 'xml'"},
        {{"--design-series", project}, 2, "--design-series needs either --pipes FILE.csv or --pipe-table SIZES"},
        {{"--design-series", project, "--pipe-table", "ISO9999:1-2"}, 1, "--pipe-table ISO9999:1-2: "},
        {{"--report", project, "-o", projects.Path("no/such/folder/r.txt")}, 1, "Не удалось записать файл «"},
        {{"--report", project, "-o", projects.Path("")}, 1, "под этим именем уже есть папка"},
        {{"--report", project, "--format", "xml"}, 2, "unknown report format 'xml'"},
        {{"--report", project, "--format", "pdf"}, 2, "--format pdf needs -o FILE"},
        {{"--report", project, "--size", "10x10"}, 2, "--size is not used with --report"},
        {{"--report"}, 2, "Missing value after '--report'"},
        {{"--bogus"}, 2, "Unknown option 'bogus'"},
        {{"-o"}, 2, "Missing value after '-o'"},
        {{"--format", "csv"}, 2, "--format needs --report"},
        {{"-o", "OUT"}, 2, "-o needs --report or --render"},
        {{"--report", project, "--render", project}, 2, "--report and --render cannot be combined"},
        {{"--sweep", project}, 2, "--sweep needs --pipe-speed, --waveguide-speed or --temperature"},
        {{"--sweep", project, "--pipe-speed", "-5:5"}, 2, "bad --pipe-speed '-5:5'"},
        {{"--sweep", project, "--waveguide-speed", "1:2:0"}, 2, "COUNT must be 1 to"},
        {{"--sweep", project, "--pipe-speed", "-100:5:3"}, 2, "cannot fall by 100 %"},
        {{"--sweep", project, "--pipe-speed", "0:0:1", "--format", "text"}, 2, "unknown sweep format 'text'"},
        {{"--report", project, "--pipe-speed", "0:0:1"}, 2, "--pipe-speed is not used with --report"},
        {{"--sweep", projects.Path("far.chordproj"), "--pipe-speed", "0:0:1", "-o", "OUT"}, 1, "no sounding path"},
        {{"--render", project}, 2, "--render needs -o"},
        {{"--render", project, "-o", "OUT"}, 2, "unknown picture format of"},
        {{"--render", project, "-o", picture, "--size", "0x480"}, 2, "bad size '0x480'"},
        {{"--render", project, "-o", picture, "--size", "640x"}, 2, "bad size '640x'"},
        {{"--render", project, "-o", picture, "--size", "-640x480"}, 2, "bad size '-640x480'"},
        {{"--render", project, "-o", picture, "--view", "sideways"}, 2, "unknown view 'sideways'"},
        {{"--render", project, "-o", projects.Path("no/such/folder/p.png")}, 1, "Не удалось записать файл «"},
        // These reach the drawing, under a virtual display the program starts itself.
        {{"--render", projects.Path("missing.chordproj"), "-o", picture}, 1, "missing.chordproj"},
        {{"--render", project, "-o", picture, "--size", "32000x10"}, 2, "more than this OpenGL device draws"},
        {{"one", "two"}, 2, "unexpected argument 'two'"},
    };
    for (const Failure& failure : failures) {
        QStringList arguments = failure.arguments;
        arguments.replaceInStrings("OUT", out);
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = RunProgram(arguments);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.status, failure.status);
        ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
        EXPECT_TRUE(run.errorLines[0].startsWith("chord-transducer: ")) << run.errorLines[0].toStdString();
        EXPECT_TRUE(run.errorLines[0].contains(failure.says)) << run.errorLines[0].toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFile::exists(out));
        EXPECT_FALSE(QFile::exists(picture));
    }
}

TEST(CommandLine, WithoutDisplayOrVirtualDisplayPictureSaysHowToRunIt)
{
    const Projects projects;
    const QString picture = projects.Path("out.png");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", projects.Path("empty"));
    const ProgramRun run =
        RunProgram({"--render", projects.Path("project.chordproj"), "-o", picture}, false, environment);
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.errorLines.size(), 1);
    EXPECT_TRUE(run.errorLines[0].contains("xvfb-run -a")) << run.errorLines[0].toStdString();
    EXPECT_FALSE(QFile::exists(picture));
}

// A display named but not to be opened: one line and exit code 1, not Qt's abort.
TEST(CommandLine, PictureWithAnUnopenableDisplaySaysSoInOneLine)
{
    const Projects projects;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":2417");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    const ProgramRun run =
        RunProgram({"--render", projects.Path("project.chordproj"), "-o", projects.Path("p.png")}, true, environment);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.status, 1);
    // Qt's own reason beside it, in one line.
    ASSERT_EQ(run.errorLines.size(), 1);
    EXPECT_TRUE(run.errorLines[0].startsWith(
        "Не удалось запустить программу: нет связи с дисплеем «:2417» (Qt: could not connect to display :2417"))
        << run.errorLines[0].toStdString();
    EXPECT_FALSE(QFile::exists(projects.Path("p.png")));
    // In an English run, English (the line is made before the application object that fails).
    const ProgramRun english =
        RunProgram({"--lang", "en", "--render", projects.Path("project.chordproj"), "-o", projects.Path("p.png")}, true,
                   environment);
    ASSERT_EQ(english.errorLines.size(), 1);
    EXPECT_TRUE(english.errorLines[0].startsWith("Could not start the program: "))
        << english.errorLines[0].toStdString();
}

TEST(CommandLine, FailedRunLeavesAnEarlierFileAsItWas)
{
    const Projects projects;
    const QString out = projects.Path("report.txt");
    QFile earlier(out);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier report");
    earlier.close();
    EXPECT_EQ(RunProgram({"--report", projects.Path("broken.chordproj"), "-o", out}).status, 1);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier report");
}

}  // namespace
