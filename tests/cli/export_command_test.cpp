// The export forms run as a shell user runs them, with no display: the files they write and
// their failures.
#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <utility>

namespace {

struct ExportCommand : ::testing::Test {
    QTemporaryDir folder;
    QString project = folder.filePath("project.chordproj");
    QString noPiezo = folder.filePath("no-piezo.chordproj");

    ExportCommand()
    {
        Write(project, R"({"format": "chord-transducer-project", "version": "1.0", "project": {}})");
        Write(noPiezo, R"({"format": "chord-transducer-project", "version": "1.0",
                          "project": {"PEPViewCheckBox": false}})");
    }
    static void Write(const QString& name, const QByteArray& text)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray Read(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A module and the record of its size and checksum the build keeps beside it.
    static void CopyModule(const QString& from, const QString& to)
    {
        for (const QString& suffix : {QString(), QStringLiteral(".sum")}) {
            QFile::remove(to + suffix);
            ASSERT_TRUE(QFile::copy(from + suffix, to + suffix)) << (from + suffix).toStdString();
        }
    }
};

TEST_F(ExportCommand, WritesStepSolidsOfTheProject)
{
    const QString out = folder.filePath("part.step");
    const ProgramRun run = RunProgram({"--export-step", project, "-o", out});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.left(200).toStdString();
    const QByteArray step = Read(out);
    EXPECT_TRUE(step.startsWith("ISO-10303-21;"));
    EXPECT_TRUE(step.contains("PRODUCT('Пьезопластина 1'"));

    ASSERT_EQ(RunProgram({"--export-step", noPiezo, "-o", out}).status, 0);
    EXPECT_FALSE(Read(out).contains("Пьезопластина"));
}

TEST_F(ExportCommand, WritesTheSceneAsBinaryGltf)
{
    const QString out = folder.filePath("scene.glb");
    const ProgramRun run = RunProgram({"--export-gltf", project, "-o", out});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    const QByteArray glb = Read(out);
    EXPECT_TRUE(glb.startsWith("glTF"));
    EXPECT_TRUE(glb.contains("image/png"));  // the default textures, embedded
}

// The window module makes its own application object: it speaks the run's language too (the
// scene's part names).
TEST_F(ExportCommand, TheSceneSpeaksTheRunsLanguage)
{
    const QString out = folder.filePath("scene.gltf");
    for (const auto& [language, part] : {std::pair{"en", "\"Pipe\""}, std::pair{"ru", "\"Труба\""}}) {
        SCOPED_TRACE(language);
        const ProgramRun run = RunProgram({"--lang", language, "--export-gltf", project, "-o", out});
        ASSERT_EQ(run.status, 0) << run.errorLines.join('\n').toStdString();
        EXPECT_TRUE(QString::fromUtf8(Read(out)).contains(QString::fromUtf8(part)));
    }
}

TEST_F(ExportCommand, FailuresSayOneLineAndWriteNothing)
{
    const QString out = folder.filePath("out.step");
    const struct {
        QStringList arguments;
        int status;
        const char* says;
    } failures[] = {
        {{"--export-step", folder.filePath("missing.chordproj"), "-o", out}, 1, "missing.chordproj"},
        {{"--export-gltf", project, "-o", folder.filePath("no/such/folder/s.glb")}, 1, "Не удалось записать файл «"},
        {{"--export-step", project}, 2, "--export-step needs -o"},
        {{"--export-gltf", project, "--format", "csv", "-o", out}, 2, "--format is not used with --export-gltf"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.arguments.join(' ').toStdString());
        const ProgramRun run = RunProgram(failure.arguments);
        EXPECT_EQ(run.status, failure.status);
        ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
        EXPECT_TRUE(run.errorLines[0].contains(failure.says)) << run.errorLines[0].toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

// The program alone in a folder, without its STEP module beside it: the export fails with one
// line naming where the module was looked for, and writes nothing; the other forms still work.
TEST_F(ExportCommand, WithoutTheStepModuleTheExportSaysSoAndWritesNothing)
{
    const QString alone = folder.filePath("bin/chord-transducer");
    ASSERT_TRUE(QDir(folder.path()).mkpath("bin"));
    ASSERT_TRUE(QFile::copy(PROGRAM, alone));
    const QString out = folder.filePath("part.step");
    const ProgramRun run =
        RunProgram({"--export-step", project, "-o", out}, false, QProcessEnvironment::systemEnvironment(), alone);
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
    EXPECT_EQ(run.errorLines[0],
              QStringLiteral("chord-transducer: Модуль STEP не найден: %1/bin/chord-step.so, %1/lib/"
                             "chord-transducer/modules/chord-step.so")
                  .arg(folder.path()));
    EXPECT_FALSE(QFile::exists(out));

    const ProgramRun report = RunProgram({"--report", project, "-o", folder.filePath("report.txt")}, false,
                                         QProcessEnvironment::systemEnvironment(), alone);
    EXPECT_EQ(report.status, 0) << report.errorLines.join('\n').toStdString();
}

// The forms that need Qt Gui are the window module's; the program alone still runs the others.
TEST_F(ExportCommand, WithoutTheWindowModuleItsFormsSaySoAndTheOthersRun)
{
    const QString bin = folder.filePath("bin");
    ASSERT_TRUE(QDir(folder.path()).mkpath("bin"));
    const QString alone = bin + "/chord-transducer";
    ASSERT_TRUE(QFile::copy(PROGRAM, alone));
    CopyModule(STEP_MODULE, bin + "/chord-step.so");
    const QString missing = QStringLiteral("chord-transducer: Модуль окна не найден: %1/bin/chord-window.so, "
                                           "%1/lib/chord-transducer/modules/chord-window.so")
                                .arg(folder.path());
    const QString stale = QStringLiteral("chord-transducer: Модуль окна %1/chord-window.so собран для другой "
                                         "версии программы")
                              .arg(bin);

    const struct {
        QStringList arguments;
        QString output;  // the file the form would write, if any
    } needingIt[] = {
        {{}, {}},  // the window
        {{"--render", project}, folder.filePath("picture.png")},
        {{"--report", project, "--format", "pdf"}, folder.filePath("report.pdf")},
        {{"--export-gltf", project}, folder.filePath("scene.glb")},
    };
    for (const QString& expected : {missing, stale}) {
        if (expected == stale) {
            CopyModule(STALE_WINDOW_MODULE, bin + "/chord-window.so");
        }
        for (const auto& form : needingIt) {
            SCOPED_TRACE((form.arguments.join(' ') + " / " + expected).toStdString());
            const QStringList arguments =
                form.output.isEmpty() ? form.arguments : form.arguments + QStringList{"-o", form.output};
            const ProgramRun run = RunProgram(arguments, false, QProcessEnvironment::systemEnvironment(), alone);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.errorLines, QStringList{expected});
            if (!form.output.isEmpty()) {
                EXPECT_FALSE(QFile::exists(form.output));
            }
        }
    }

    const QStringList others[] = {
        {"--version"},
        {"--report", project, "-o", folder.filePath("report.txt")},
        {"--sweep", project, "--pipe-speed", "-1:1:3", "-o", folder.filePath("sweep.csv")},
        {"--export-step", project, "-o", folder.filePath("part.step")},
    };
    for (const QStringList& arguments : others) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = RunProgram(arguments, false, QProcessEnvironment::systemEnvironment(), alone);
        EXPECT_EQ(run.status, 0) << run.errorLines.join('\n').toStdString();
    }
}

// A module whose file is not the one built is refused with one line before it is mapped (a
// truncated one would end the process with SIGBUS), and one that needs a symbol no library
// defines is refused when it is loaded, by the loader's own message, not ended by the dynamic
// linker (exit 127) when it is called.
TEST_F(ExportCommand, ABrokenModuleIsRefusedWithItsReason)
{
    const QString bin = folder.filePath("bin");
    ASSERT_TRUE(QDir(folder.path()).mkpath("bin"));
    const QString program = bin + "/chord-transducer";
    ASSERT_TRUE(QFile::copy(PROGRAM, program));
    enum class Damage { Truncated, ByteChanged, NoRecord, Unresolved };
    const struct {
        const char* module;
        const char* built;
        QStringList arguments;
        const char* failure;
    } modules[] = {
        {"chord-step.so",
         STEP_MODULE,
         {"--export-step", project, "-o", folder.filePath("part.step")},
         "Модуль STEP не загружается: "},
        {"chord-window.so",
         WINDOW_MODULE,
         {"--export-gltf", project, "-o", folder.filePath("scene.glb")},
         "Модуль окна не загружается: "},
    };
    const auto reason = [](Damage damage, qint64 size, const QString& file) {
        switch (damage) {
        case Damage::Truncated:
            return QStringLiteral("файл модуля повреждён: %1 байт, а при сборке было %2").arg(size / 2).arg(size);
        case Damage::ByteChanged:
            return QStringLiteral("файл модуля повреждён: контрольная сумма не та, что записана при сборке");
        case Damage::NoRecord:
            return QStringLiteral("нет записи о размере и контрольной сумме модуля (%1.sum)").arg(file);
        case Damage::Unresolved:
            break;
        }
        return QStringLiteral("undefined symbol: chord_function_no_library_defines");
    };
    for (const auto& module : modules) {
        const QString file = bin + "/" + module.module;
        const qint64 size = QFileInfo(module.built).size();
        for (const Damage damage : {Damage::Truncated, Damage::ByteChanged, Damage::NoRecord, Damage::Unresolved}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(module.module).arg(int(damage)).toStdString());
            CopyModule(damage == Damage::Unresolved ? UNRESOLVED_MODULE : module.built, file);
            QFile damaged(file);
            ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
            if (damage == Damage::Truncated) {
                ASSERT_TRUE(damaged.resize(size / 2));
            }
            if (damage == Damage::ByteChanged) {
                ASSERT_TRUE(damaged.seek(size / 2));
                const char byte = damaged.peek(1).at(0);
                ASSERT_EQ(damaged.write(QByteArray(1, char(byte ^ 0x5a))), 1);
            }
            damaged.close();
            if (damage == Damage::NoRecord) {
                ASSERT_TRUE(QFile::remove(file + ".sum"));
            }

            const ProgramRun run =
                RunProgram(module.arguments, false, QProcessEnvironment::systemEnvironment(), program);
            EXPECT_FALSE(run.crashed);
            EXPECT_EQ(run.status, 1);
            ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
            EXPECT_TRUE(run.errorLines[0].startsWith(QStringLiteral("chord-transducer: ") + module.failure))
                << run.errorLines[0].toStdString();
            EXPECT_TRUE(run.errorLines[0].contains(reason(damage, size, file))) << run.errorLines[0].toStdString();
            EXPECT_FALSE(QFile::exists(module.arguments.last()));
        }
        CopyModule(module.built, file);  // whole again for the next module's form
    }
}

}  // namespace

// Every batch form writes to the standard output for "-", and onto a full disk fails whole.
// The full disk is made two ways that need no mounting: /dev/full (ENOSPC), and a file-size
// limit on the program (RLIMIT_FSIZE, whose signal SIGXFSZ the program ignores: its writes fail
// as on a full disk, and the reason names the limit).
TEST_F(ExportCommand, EveryFormWritesToStandardOutputAndFailsWholeOnAFullDisk)
{
    const struct {
        const char* option;
        const char* extension;
        QByteArray starts;
        QStringList more;  // what the form needs besides the project and -o
    } forms[] = {
        {"--report", "txt", "Исходные данные", {}},
        {"--export-step", "step", "ISO-10303-21;", {}},
        {"--export-gltf", "glb", "glTF", {}},
        {"--sweep", "csv", "pipe_speed_change_percent,", {"--pipe-speed", "-2:2:5"}},  // all refracted: no note
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.option);
        const ProgramRun toOutput = RunProgram(QStringList{form.option, project, "-o", "-"} + form.more);
        EXPECT_EQ(toOutput.status, 0) << toOutput.errorLines.join('\n').toStdString();
        EXPECT_TRUE(toOutput.out.startsWith(form.starts)) << toOutput.out.left(40).toStdString();
        EXPECT_FALSE(QFile::exists("-"));

        const ProgramRun full = RunProgram(QStringList{form.option, project, "-o", "/dev/full"} + form.more);
        EXPECT_EQ(full.status, 1);
        ASSERT_EQ(full.errorLines.size(), 1);
        EXPECT_TRUE(full.errorLines[0].contains("«/dev/full»: нет места на диске: нужно "))
            << full.errorLines[0].toStdString();

        QTemporaryDir out;
        const QString earlier = out.filePath(QStringLiteral("earlier.") + form.extension);
        Write(earlier, "earlier");
        QProcess process;
        process.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);  // as a shell leaves it: the program must ignore it itself
            const rlimit limit{16, 16};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        process.setProcessEnvironment(environment);
        process.start(PROGRAM, QStringList{form.option, project, "-o", earlier} + form.more);
        process.waitForFinished(-1);
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        const QString error = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(error.contains("Не удалось записать файл «")) << error.toStdString();
        EXPECT_TRUE(error.contains("(ulimit -f)")) << error.toStdString();
        EXPECT_EQ(Read(earlier), "earlier");
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(earlier).fileName()})
            << "no temporary file left";
    }
}
