// The command line as a shell user meets it, with no display: the forms that need none, and
// every failure as one line on standard error, a non-zero status and no output file.
#include "RunProgram.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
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

    const ProgramRun version = RunProgram({"-v"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QByteArray("chord-transducer " CHORD_VERSION "\n"));
}

// A folder with projects: one that changes the waveguide's speed, one with it out of bounds,
// one cut short.
class Projects {
public:
    Projects()
    {
        Write("project.chordproj", R"({"format": "chord-transducer-project", "version": "1.0",
                                       "project": {"CLWSpeed_PBSuperSpin": 2500}})");
        Write("clamped.chordproj", R"({"format": "chord-transducer-project", "version": "1.0",
                                       "project": {"CLWSpeed_PBSuperSpin": 99999}})");
        Write("broken.chordproj", R"({"format": "chord-transducer-project", "vers)");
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
    EXPECT_TRUE(text.out.startsWith("Исходные данные\nНаружный диаметр трубы\tмм\t48.0\n")) << text.out.left(80).toStdString();
    EXPECT_TRUE(text.out.contains("\nПуть звука\nПуть существует\t\tда\n"));
    EXPECT_TRUE(text.out.contains("Скорость в волноводе\tм/с\t2500.0\n"));

    const ProgramRun csv = RunProgram({"--report", projects.Path("project.chordproj"), "--format", "CSV"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_TRUE(csv.out.startsWith("section,key,label,unit,value\r\ninputs,PipeOuterDiameter,"));

    // To a file; a value out of bounds is clamped as the editor clamps it, and noted.
    const QString json = projects.Path("report.json");
    const ProgramRun toFile = RunProgram({"--report", projects.Path("clamped.chordproj"), "--format", "json", "-o", json});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_TRUE(toFile.out.isEmpty());
    ASSERT_EQ(toFile.errorLines.size(), 1);
    EXPECT_TRUE(toFile.errorLines[0].startsWith("chord-transducer: note: «CLWSpeed_PBSuperSpin»: 99999"))
        << toFile.errorLines[0].toStdString();
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(report["format"].toString(), "chord-transducer-details");
    EXPECT_EQ(report["WaveguideSpeed"].toDouble(), 8000);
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
        {"PipeOuterDiameter", 120.5}, {"PipeWall", 7.5}, {"CLPipe", 5893}, {"CTPipe", 3251},
        {"PipeMaterial", "Сталь углеродистая (Ст20, AISI 1020)"}, {"CLWSpeed", 2670}, {"WaveguideMaterial", ""},
        {"ChordLength", 30.5}, {"MDistance", 17.5}, {"ShiftFocus", -4.5}, {"SoundingCase", "L"},
        {"WLength", 14.5}, {"WDLength", 3.5}, {"PEPLength", 0.65},
    };
    EXPECT_EQ(inputs.size(), qsizetype(std::size(expected)));
    for (const auto& [key, value] : expected) {
        if (value.isDouble()) EXPECT_FLOAT_EQ(inputs[key].toDouble(), value.toDouble()) << key;
        else EXPECT_EQ(inputs[key], value) << key;
    }
    const QJsonObject document = report["document"].toObject();
    EXPECT_EQ(document["ProgramVersion"].toString(), CHORD_VERSION);
    EXPECT_EQ(document["ProjectFile"].toString(), QDir::toNativeSeparators(QFileInfo(project).absoluteFilePath()));
    EXPECT_TRUE(QDateTime::fromString(document["Date"].toString(), Qt::ISODate).isValid()) << document["Date"].toString().toStdString();
}

// The spreadsheet's CSV follows the user's locale: ";" between fields where the decimal mark
// is ",", and every line keeps its five fields either way.
TEST(CommandLine, SpreadsheetCsvFollowsTheLocale)
{
    const Projects projects;
    for (const auto& [locale, separator, number] : {std::tuple{"ru_RU.UTF-8", ';', "0,4"}, std::tuple{"C.UTF-8", ',', "0.4"}}) {
        SCOPED_TRACE(locale);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", locale);
        const ProgramRun run = RunProgram({"--report", projects.Path("project.chordproj"), "--format", "csv-excel"},
                                          false, environment);
        ASSERT_EQ(run.status, 0);
        ASSERT_TRUE(run.out.startsWith("\xEF\xBB\xBFsection")) << run.out.left(20).toStdString();
        const QList<QByteArray> lines = run.out.mid(3).split('\n');
        for (const QByteArray& line : lines) {
            if (line.isEmpty() || line.contains('"')) continue; // a quoted field may hold the separator
            EXPECT_EQ(line.count(separator), 4) << line.toStdString();
        }
        EXPECT_TRUE(run.out.contains(QByteArray("inputs") + separator + "PEPLength" + separator)) ;
        EXPECT_TRUE(run.out.contains(separator + QByteArray(number) + "\r\n"));
    }
}

struct Failure {
    QStringList arguments;  // "OUT" stands for the output file, which must not appear
    int status;
    QString says;           // part of the one error line
};

TEST(CommandLine, FailuresSayOneLineAndWriteNothing)
{
    const Projects projects;
    const QString project = projects.Path("project.chordproj");
    const QString out = projects.Path("out.txt");
    const QString picture = projects.Path("out.png");
    const Failure failures[] = {
        {{"--report", projects.Path("missing.chordproj"), "-o", "OUT"}, 1, "missing.chordproj"},
        {{"--report", projects.Path("broken.chordproj"), "-o", "OUT"}, 1, "broken.chordproj"},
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
    const ProgramRun run = RunProgram({"--render", projects.Path("project.chordproj"), "-o", picture}, false, environment);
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
    EXPECT_EQ(run.errorLines, QStringList{"Не удалось запустить программу: нет связи с дисплеем «:2417»"});
    EXPECT_FALSE(QFile::exists(projects.Path("p.png")));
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
