#include "CommandLine.h"

#include "ErrorLine.h"
#include "ViewNames.h"

#include "files/FileNameBytes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>

namespace {

// Largest side --size accepts before the device is asked; the device may allow less.
constexpr int kLargestSide = 32768;

struct SharedOption {
    QCommandLineOption option;
    QString spelling;  // as an error line names it
};

// Options several forms share; each form names the ones it takes.
// --view: the scene editor's preset views, from their table.
QString ViewHelp()
{
    return QStringLiteral("View to render: project (default), or a preset: %1 (or the scene editor's Russian names).")
        .arg(PresetNames());
}

const std::vector<SharedOption>& SharedOptions()
{
    static const std::vector<SharedOption> options{
        {QCommandLineOption({"o", "output"},
                            "Write to FILE, or to the standard output for - (for --render, the "
                            "extension picks the picture format: bmp, jpg, png, dib or tga; the "
                            "standard output gets png). A FIFO as FILE is written once something reads "
                            "it: the program waits for a reader, as a shell redirection does.",
                            "FILE"),
         "-o"},
        {QCommandLineOption("format",
                            "Output format: for --report text (default), csv, csv-excel (for a "
                            "spreadsheet: the locale's decimal mark), json or pdf; for --sweep csv "
                            "(default) or json; for --tolerance text (default), csv (the miss against "
                            "temperature) or json; for --design and --design-series text (default), csv or "
                            "json; for --drawing pdf, svg or dxf (default: -o's extension, else pdf). --render "
                            "and --export-gltf take theirs from -o's extension.",
                            "FORMAT"),
         "--format"},
        {QCommandLineOption("size", "Picture size in pixels, e.g. 1920x1080 (default: the size the window saves).",
                            "WxH"),
         "--size"},
        {QCommandLineOption("view", ViewHelp(), "NAME"), "--view"},
        {QCommandLineOption("pipe-speed",
                            "Changes of the pipe's sound speed to sweep, in percent: FROM:TO:COUNT, "
                            "e.g. -5:5:11 (default: 0:0:1, the nominal speed).",
                            "A:B:N"),
         "--pipe-speed"},
        {QCommandLineOption("waveguide-speed",
                            "Changes of the waveguide's sound speed to sweep, the same way "
                            "(default: 0:0:1).",
                            "A:B:N"),
         "--waveguide-speed"},
        {QCommandLineOption("temperature",
                            "Temperatures to sweep instead of speed changes, in °C: FROM:TO:COUNT, "
                            "e.g. -40:120:17; both speeds follow the project's temperature coefficients.",
                            "A:B:N"),
         "--temperature"},
        {QCommandLineOption("samples", "Random builds for the yield of --tolerance (default 10000; 0: none).", "N"),
         "--samples"},
        {QCommandLineOption("seed",
                            "Seed of the random builds of --tolerance (default 1): the same seed "
                            "gives the same builds.",
                            "S"),
         "--seed"},
        {QCommandLineOption("pipes",
                            "The pipes of --design-series: a CSV file with the columns name, outer diameter (mm), "
                            "wall (mm) and, optionally, the pipe's material as the material library names it; a "
                            "first line that is not a pipe is taken as the header.",
                            "FILE"),
         "--pipes"},
        {QCommandLineOption("pipe-table",
                            "The pipes of --design-series from the shipped pipe tables: STANDARD:FROM-TO[:SERIES], "
                            "e.g. EN10220:DN50-DN300, ASME-B36.10M:NPS2-NPS12:40, ISO4427:63-315:SDR11 (the "
                            "project's pipe material is kept).",
                            "SIZES"),
         "--pipe-table"},
        {QCommandLineOption("out-dir",
                            "For --design-series, also write each pipe's design as a project (NAME.chordproj) and "
                            "its design record (NAME.pdf) into DIR, which must exist.",
                            "DIR"),
         "--out-dir"},
        {QCommandLineOption("page", "Sheet of --drawing: a3 (default) or a4, landscape.", "a3|a4"), "--page"},
    };
    return options;
}

// Options QApplication itself reads from the command line; they are left for it.
void AddWindowSystemOptions(QCommandLineParser& parser)
{
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "style", "stylesheet"}) {
        QCommandLineOption option(name, QString(), "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString Description(const std::vector<BatchForm>& forms)
{
    QString text = "Lays out an ultrasonic flowmeter's chord transducer on a pipe wall and draws it in 3D.\n\nForms:\n";
    text += QString("  %1 [PROJECT]\n      Start the program, opening PROJECT if given.\n").arg(kProgramName);
    for (const BatchForm& form : forms)
        text +=
            QString("  %1 --%2 PROJECT %3\n      %4\n").arg(kProgramName, form.option, form.synopsis, form.description);
    text += "\nExit status: 0 on success, 1 when the work fails (project, output, rendering), 2 when the "
            "command line is wrong.";
    return text;
}

std::optional<QSize> ParseSize(const QString& text)
{
    static const QRegularExpression pattern(R"(^(\d{1,6})[xX](\d{1,6})$)");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > kLargestSide || size.height() > kLargestSide)
        return std::nullopt;
    return size;
}

CommandLine Error(const QString& text)
{
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.text = text;
    return line;
}

// The forms that take a shared option, as "--report or --render".
QString FormsTaking(const std::vector<BatchForm>& forms, const QString& name)
{
    QStringList taking;
    for (const BatchForm& form : forms)
        if (form.takes.contains(name)) taking << "--" + form.option;
    return taking.join(" or ");
}

}  // namespace

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    // As bytes: a file's name that is not UTF-8 still names that file (files/FileNameBytes.h).
    for (int i = 0; i < argc; ++i) arguments << FileNameFromBytes(QByteArray(argv[i]));
    return arguments;
}

CommandLine ParseCommandLine(const QStringList& arguments, const std::vector<BatchForm>& forms)
{
    QCoreApplication::setApplicationName(kProgramName);
    QCoreApplication::setApplicationVersion(CHORD_VERSION);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Description(forms));
    // Not addHelpOption: its --help-all lists Qt's options, which need an application object.
    const QCommandLineOption help({"h", "help", "?"}, "Show this help.");
    const QCommandLineOption version({"v", "version"}, "Show the program's version.");
    const QCommandLineOption language("lang",
                                      "Language of the window and of the output: ru or en (default: the one "
                                      "chosen in the window's language menu, else the locale's).",
                                      "ru|en");
    parser.addOptions({help, version, language});
    for (const BatchForm& form : forms) parser.addOption(QCommandLineOption(form.option, form.description, "PROJECT"));
    for (const SharedOption& shared : SharedOptions()) parser.addOption(shared.option);
    AddWindowSystemOptions(parser);
    parser.addPositionalArgument("PROJECT", "Project file (*.chordproj) to open in the window.", "[PROJECT]");

    if (!parser.parse(arguments)) return Error(parser.errorText().chopped(parser.errorText().endsWith('.') ? 1 : 0));
    CommandLine line;
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::Help;
        // Without an application object the parser does not know the program's name.
        line.text = parser.helpText().replace("<executable_name>", kProgramName);
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Version;
        line.text = QString("%1 %2").arg(kProgramName, CHORD_VERSION);
        return line;
    }

    for (const BatchForm& form : forms) {
        if (!parser.isSet(form.option)) continue;
        if (line.form) return Error(QString("--%1 and --%2 cannot be combined").arg(line.form->option, form.option));
        line.form = &form;
    }
    const QStringList positional = parser.positionalArguments();
    if (line.form) {
        if (!positional.isEmpty()) return Error(QString("unexpected argument '%1'").arg(positional.first()));
        line.request.project = parser.value(line.form->option);
    } else {
        if (positional.size() > 1) return Error(QString("unexpected argument '%1'").arg(positional.at(1)));
        line.request.project = positional.value(0);
    }

    for (const SharedOption& shared : SharedOptions()) {
        const QString name = shared.option.names().constLast();
        const bool taken = line.form && line.form->takes.contains(name);
        if (parser.isSet(shared.option) && !taken) {
            return Error(line.form ? QString("%1 is not used with --%2").arg(shared.spelling, line.form->option)
                                   : QString("%1 needs %2").arg(shared.spelling, FormsTaking(forms, name)));
        }
        if (line.form && line.form->needs.contains(name) && !parser.isSet(shared.option))
            return Error(QString("--%1 needs %2").arg(line.form->option, shared.spelling));
    }

    CommandRequest& request = line.request;
    request.language = parser.value(language);
    if (parser.isSet(language) && request.language != "ru" && request.language != "en")
        return Error(QString("bad language '%1': expected ru or en").arg(request.language));
    request.output = parser.value("output");
    request.format = parser.value("format").toLower();
    request.view = parser.value("view");
    request.pipeSpeed = parser.value("pipe-speed");
    request.waveguideSpeed = parser.value("waveguide-speed");
    request.temperature = parser.value("temperature");
    request.samples = parser.value("samples");
    request.seed = parser.value("seed");
    request.pipes = parser.value("pipes");
    request.pipeTable = parser.value("pipe-table");
    request.outDir = parser.value("out-dir");
    request.page = parser.value("page").toLower();
    if (parser.isSet("size")) {
        const std::optional<QSize> size = ParseSize(parser.value("size"));
        if (!size)
            return Error(QString("bad size '%1': expected WIDTHxHEIGHT, each 1 to %2 pixels, e.g. 1920x1080")
                             .arg(parser.value("size"))
                             .arg(kLargestSide));
        request.size = *size;
    }
    if (line.form) {
        if (request.project.isEmpty()) return Error(QString("--%1 needs a project file").arg(line.form->option));
        if (line.form->check) {
            if (const QString error = line.form->check(request); !error.isEmpty()) return Error(error);
        }
        line.action = CommandLine::Action::Batch;
    }
    return line;
}

std::optional<int> RunWithoutWindow(const CommandLine& line, int& argc, char** argv)
{
    switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::fputs((line.text.endsWith('\n') ? line.text : line.text + "\n").toLocal8Bit().constData(), stdout);
        return ExitOk;
    case CommandLine::Action::Error:
        return Fail(line.text, ExitUsage);
    case CommandLine::Action::Batch:
        KeepStandardErrorForOwnLines();
        return line.form->run(line.request, argc, argv);
    case CommandLine::Action::Window:
        return std::nullopt;
    }
    return std::nullopt;
}
