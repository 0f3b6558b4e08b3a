// What a file the user was handed may hold, run as a shell user runs the program, with no
// display: pictures that are not what they say, names that are not text, and sizes no real file
// has. The program finishes, says what it changed in one line each and writes what was asked.
#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct HostileInput : ::testing::Test {
    QTemporaryDir folder;
    QTemporaryDir data;  // the user's data folder, for the user's own material library
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    HostileInput() { environment.insert("XDG_DATA_HOME", data.path()); }

    static void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray Project(const QByteArray& sections)
    {
        return R"({"format": "chord-transducer-project", "version": "1.0", )" + sections + "}";
    }
    void WriteUserLibrary(const QByteArray& materials)
    {
        const QString path = data.filePath("chord-transducer/chord-transducer");
        ASSERT_TRUE(QDir().mkpath(path));
        Write(path + "/materials.json",
              R"({"format": "chord-transducer-materials", "version": 1, "materials": [)" + materials + "]}");
    }
    void WriteUserPipes(const QByteArray& sizes)
    {
        const QString path = data.filePath("chord-transducer/chord-transducer");
        ASSERT_TRUE(QDir().mkpath(path));
        Write(path + "/pipes.json", R"({"format": "chord-transducer-pipes", "version": 1, "sizes": [)" + sizes + "]}");
    }
    QString ErrorText(const ProgramRun& run) const { return run.errorLines.join('\n'); }
};

// The images of a binary glTF file (its JSON chunk's "images").
int GlbImages(const QByteArray& glb)
{
    if (glb.size() < 20 || !glb.startsWith("glTF")) return -1;
    const quint32 length = qFromLittleEndian<quint32>(glb.constData() + 12);
    const QJsonDocument json = QJsonDocument::fromJson(glb.mid(20, qsizetype(length)));
    return int(json.object().value("images").toArray().size());
}

// Each picture that cannot be a texture gives the program's own in its place and a note naming
// it, in the exported scene as in the window: six textures, six images. A drawing (SVG) is
// refused whatever it names: a FIFO that never answers, or a picture from elsewhere on the disk
// that the scene would carry to whoever gets the file.
TEST_F(HostileInput, PicturesThatAreNoTexturesFallBackToTheDefaultWithANote)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(qRgb(30, 160, 90));
    ASSERT_TRUE(picture.save(folder.filePath("good.png")));
    ASSERT_TRUE(picture.save(folder.filePath("private.png")));
    QFile whole(folder.filePath("good.png"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    Write(folder.filePath("cut.png"), whole.readAll().left(60));  // its header, no pixels
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("never")).constData(), 0600), 0);
    const auto drawing = [](const char* image) {
        return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                          R"(width="8" height="8"><image width="8" height="8" xlink:href=")") +
            image + R"("/></svg>)";
    };
    Write(folder.filePath("fifo.svg"), drawing("never"));
    Write(folder.filePath("private.svg"), drawing("private.png"));
    Write(folder.filePath("empty.jpg"), {});
    const QString project = folder.filePath("textures.chordproj");
    Write(project, Project(R"("project": {}, "textures": {"PipeTexture": "cut.png", "WTexture": "fifo.svg",
        "PEPTexture": "private.svg", "ReflTexture": "never", "ScobaTexture": "empty.jpg",
        "UnitTexture": "good.png"})"));

    const QString out = folder.filePath("scene.glb");
    const ProgramRun run = RunProgram({"--export-gltf", project, "-o", out}, false, environment);
    ASSERT_EQ(run.status, 0) << ErrorText(run).toStdString();
    QFile glb(out);
    ASSERT_TRUE(glb.open(QIODevice::ReadOnly));
    EXPECT_EQ(GlbImages(glb.readAll()), 6);
    const struct {
        const char* key;
        const char* says;
    } refused[] = {
        {"PipeTexture", "«"},
        {"WTexture", "рисунок SVG не берётся текстурой"},
        {"PEPTexture", "рисунок SVG не берётся текстурой"},
        {"ReflTexture", "это канал (FIFO)"},
        {"ScobaTexture", "взята текстура по умолчанию"},
    };
    for (const auto& texture : refused) {
        SCOPED_TRACE(texture.key);
        const QStringList notes = run.errorLines.filter(QStringLiteral("note: текстура %1: ").arg(texture.key));
        ASSERT_EQ(notes.size(), 1) << ErrorText(run).toStdString();
        EXPECT_TRUE(notes[0].contains(QString::fromUtf8(texture.says))) << notes[0].toStdString();
    }
    EXPECT_TRUE(run.errorLines.filter("UnitTexture").isEmpty()) << ErrorText(run).toStdString();
}

// Text from a file or a file's name reaches the terminal escaped, one line each, and not larger
// than a line; a name that is not UTF-8 still names its file, for reading and for -o.
TEST_F(HostileInput, NamesAreShownEscapedAndCutAndFilesAreNamedByTheirBytes)
{
    // A newline in the project's name: the text report's origin stays one line.
    const QString forged = folder.filePath("two\nlines.chordproj");
    Write(forged, Project(R"("project": {})"));
    const ProgramRun report = RunProgram({"--report", forged}, false, environment);
    ASSERT_EQ(report.status, 0) << ErrorText(report).toStdString();
    const QString text = QString::fromUtf8(report.out);
    EXPECT_TRUE(text.contains("two\\nlines.chordproj")) << text.toStdString();
    EXPECT_FALSE(text.contains("\nlines.chordproj"));

    // An escape sequence and a name of megabytes in a project's material.
    const struct {
        QByteArray name;
        QString note;
        int longestLine;
    } materials[] = {
        {"\\u001b[2J\\u001b[31mred", "«\\x1b[2J\\x1b[31mred»", 200},
        {QByteArray(10 << 20, 'a'), "название материала длиннее 1000 знаков, обрезано", 200},
    };
    for (const auto& material : materials) {
        SCOPED_TRACE(material.note.toStdString());
        const QString project = folder.filePath("material.chordproj");
        Write(project, Project(R"("project": {"PipeMaterialComboBox": ")" + material.name + R"("})"));
        const ProgramRun run =
            RunProgram({"--report", project, "-o", folder.filePath("report.txt")}, false, environment);
        ASSERT_EQ(run.status, 0) << ErrorText(run).left(500).toStdString();
        EXPECT_TRUE(ErrorText(run).contains(material.note)) << ErrorText(run).left(500).toStdString();
        EXPECT_FALSE(ErrorText(run).contains(QChar(0x1b)));
        for (const QString& line : run.errorLines) EXPECT_LE(line.size(), material.longestLine) << line.toStdString();
    }

    // A key twice in one object: refused, as strict reading refuses any other fault.
    const QString twice = folder.filePath("twice.chordproj");
    Write(twice, Project(R"("project": {"DPipePBSuperSpin": 48, "DPipePBSuperSpin": 60})"));
    const ProgramRun refused = RunProgram({"--report", twice}, false, environment);
    EXPECT_EQ(refused.status, 1);
    ASSERT_EQ(refused.errorLines.size(), 1) << ErrorText(refused).toStdString();
    EXPECT_TRUE(refused.errorLines[0].contains("ключ «DPipePBSuperSpin» встречается в одном объекте дважды"))
        << refused.errorLines[0].toStdString();

    // Names in Latin-1 bytes, as an older system wrote them: the project opens, -o writes exactly
    // the name given. The shell hands the program the bytes (QProcess would re-encode them).
    const QByteArray latin = QFile::encodeName(folder.path()) + "/caf\xe9.chordproj";
    const QByteArray output = QFile::encodeName(folder.path()) + "/r\xe9sultat\xff.txt";
    Write(folder.filePath("plain.chordproj"), Project(R"("project": {})"));
    ASSERT_EQ(::rename(QFile::encodeName(folder.filePath("plain.chordproj")).constData(), latin.constData()), 0);
    QProcess shell;
    shell.setProcessEnvironment(environment);
    const QString script = QStringLiteral(R"sh(exec "$0" --report "$(printf "$1")" -o "$(printf "$2")")sh");
    shell.start("/bin/sh",
                {"-c", script, PROGRAM, QString::fromLatin1(QByteArray(latin).replace("\xe9", "\\351")),
                 QString::fromLatin1(QByteArray(output).replace("\xe9", "\\351").replace("\xff", "\\377"))});
    ASSERT_TRUE(shell.waitForFinished(-1));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_EQ(::access(output.constData(), F_OK), 0) << "the report under the very name given";
}

// The user's own library is read in linear time (a hundred thousand materials load as fast as
// a file of their size parses), and one that cannot be read, or whose overlong texts were cut,
// is told on the command line as in the window; the run goes on.
TEST_F(HostileInput, TheUsersMaterialLibraryIsReadWhateverItsSize)
{
    QByteArray many;
    for (int i = 0; i < 100000; ++i)
        many += QStringLiteral(R"(%1{"name": "Material %2", "longitudinal": 5900, "shear": 3200, "use": ["pipe"]})")
                    .arg(i ? "," : "")
                    .arg(i)
                    .toUtf8();
    WriteUserLibrary(many);
    const QString project = folder.filePath("project.chordproj");
    Write(project, Project(R"("project": {"PipeMaterialComboBox": "Material 99999", "CLPipe_PBSuperSpin": 5900,
        "CTPipe_PBSuperSpin": 3200})"));
    const ProgramRun known = RunProgram({"--report", project, "--format", "json"}, false, environment);
    ASSERT_EQ(known.status, 0) << ErrorText(known).toStdString();
    EXPECT_TRUE(known.errorLines.isEmpty()) << ErrorText(known).toStdString();  // the material is in the library
    EXPECT_TRUE(known.out.contains("Material 99999"));

    const struct {
        QByteArray materials;
        const char* reason;
    } broken[] = {
        {R"({"name": "Twice", "longitudinal": 5900, "shear": 3200, "use": ["pipe"]},
            {"name": "twice", "longitudinal": 5800, "shear": 3100, "use": ["pipe"]})",
         "Материал «twice»: название уже занято"},
        {R"({"name": ")" + QByteArray(5000, 'x') + R"(", "longitudinal": 5900, "shear": 3200, "use": ["pipe"]})",
         "Материал №1: текст длиннее 1000 знаков обрезан"},
    };
    for (const auto& library : broken) {
        SCOPED_TRACE(library.reason);
        WriteUserLibrary(library.materials);
        const ProgramRun run =
            RunProgram({"--report", project, "-o", folder.filePath("report.txt")}, false, environment);
        EXPECT_EQ(run.status, 0);
        const QStringList notes = run.errorLines.filter("note: Файл материалов пользователя ");
        ASSERT_EQ(notes.size(), 1) << ErrorText(run).toStdString();
        EXPECT_TRUE(notes[0].contains(QString::fromUtf8(library.reason))) << notes[0].toStdString();
        EXPECT_LE(notes[0].size(), 400);
    }
}

// The user's pipe sizes are known on the command line as in the window; a file of them that
// cannot be read is told as a note, as the user's materials are, and a size the tables lack is
// noted and the project's diameter and wall stand.
TEST_F(HostileInput, TheUsersPipeTableIsReadOrToldAsANote)
{
    const QByteArray own =
        R"({"name": "Труба 57x3.5", "standard": "ГОСТ 8732", "size": "57", "series": "3.5", "outer": 57, "wall": 3.5, )"
        R"("material": "steel"})";
    const QString project = folder.filePath("project.chordproj");
    Write(project,
          Project(R"("project": {"PipeSize": "труба 57X3.5", "DPipePBSuperSpin": 57, "HPipePBSuperSpin": 3.5})"));
    const struct {
        QByteArray sizes;
        const char* note;  // "" for none
    } cases[] = {
        {own, ""},
        {own + "," + own, "note: Таблица труб пользователя "},
        {"", "note: «Типоразмер»: типоразмера «труба 57X3.5» нет в таблицах труб"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        WriteUserPipes(c.sizes);
        const ProgramRun run =
            RunProgram({"--report", project, "-o", folder.filePath("report.txt")}, false, environment);
        EXPECT_EQ(run.status, 0) << ErrorText(run).toStdString();
        if (!*c.note) {
            EXPECT_TRUE(run.errorLines.isEmpty()) << ErrorText(run).toStdString();
            continue;
        }
        const QStringList notes = run.errorLines.filter(QString::fromUtf8(c.note));
        ASSERT_EQ(notes.size(), 1) << ErrorText(run).toStdString();
        EXPECT_LE(notes[0].size(), 400);
    }
}

}  // namespace
