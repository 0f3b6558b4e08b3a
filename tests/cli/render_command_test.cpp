// A picture from the command line is the picture the main window draws of the same project:
// the window opens the project through its own file path and renders a save-sized frame on its
// own device; the command line renders the same size off screen. Needs an X display.
#include "RunProgram.h"

#include "app/DrawPanel.h"
#include "app/MainWindow.h"
#include "app/ProjectSession.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "engine/ScenePicture.h"
#include "model/Params.h"
#include "model/PresetViews.h"
#include "platform/gl/GLDirect3D.h"
#include "tests/support/FakeMessages.h"
#include "tests/support/MainWindowEditors.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stb_image.h>

namespace {

// The panel the command line's pictures are drawn for: the main window's at its start size.
const QSize kPanel(StartPanelWidth, StartPanelHeight);
const QSize kPicture(640, 480);

// Pixels that differ by more than a rounding step in any channel, outside the top-left corner
// where the window writes its frame rate.
double DifferingShare(const QImage& a, const QImage& b)
{
    int differing = 0, compared = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (x < a.width() / 4 && y < a.height() / 10) continue;
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            ++compared;
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                std::abs(qBlue(p) - qBlue(q)) > 2)
                ++differing;
        }
    }
    return double(differing) / compared;
}

class RenderCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        project = folder.filePath("проект с пробелом.chordproj");
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "chord-transducer-project", "version": "1.0",
                       "project": {"CLWSpeed_PBSuperSpin": 2500, "ChordLengthPBSuperSpin": 30},
                       "view": {"ViewScale": 10, "RotX": -20, "RotY": 40, "RotZ": 5, "ShiftZ": 0}})");
        file.close();

        Params = Parameters{};
        form = std::make_unique<MainWindow>([] { return std::unique_ptr<d3d::Direct3D>(new d3d::GLDirect3D); });
        ASSERT_TRUE(form->Start());
        GiveEditors(*form, pipe, scene);  // the window owns its editors
        form->show();
        form->OnApplicationActive();
        form->OnActivated();
        // The panel at the size the command line draws for.
        form->resize(form->size() + kPanel - form->Panel()->size());
        for (int i = 0; i < 50 && form->Panel()->size() != kPanel; ++i) QCoreApplication::processEvents();
        ASSERT_EQ(form->Panel()->size(), kPanel);
        ASSERT_TRUE(form->Project().OpenProject(project));
    }
    void TearDown() override
    {
        form.reset();
        Params = Parameters{};
    }

    QImage WindowPicture()
    {
        QImage picture;
        QString error;
        EXPECT_TRUE(RenderPicture(form->Loop(), PictureFrame{kPicture, form->Panel()->size()}, picture, error));
        return picture;
    }
    QImage CommandPicture(QStringList options)
    {
        const QString picture = folder.filePath("picture.png");
        QFile::remove(picture);
        const ProgramRun run =
            RunProgram(QStringList{"--render", project, "-o", picture, "--size", "640x480"} + options, true);
        EXPECT_EQ(run.status, 0) << run.errorLines.join('\n').toStdString();
        EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
        return QImage(picture).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir folder;
    QString project;
    std::unique_ptr<MainWindow> form;
    ProjectEditor* pipe = nullptr;
    SceneEditor* scene = nullptr;
};

TEST_F(RenderCommand, DrawsWhatTheWindowDrawsFromTheProjectViewAndAPreset)
{
    const QImage command = CommandPicture({});
    ASSERT_EQ(command.size(), kPicture);
    const QImage window = WindowPicture();
    EXPECT_LT(DifferingShare(command, window), 0.001);
    // Not a blank picture: the scene covers a good part of it.
    const QRgb background = window.pixel(window.width() - 1, window.height() - 1);
    int covered = 0;
    for (int y = 0; y < window.height(); y += 2)
        for (int x = 0; x < window.width(); x += 2) covered += window.pixel(x, y) != background ? 1 : 0;
    EXPECT_GT(covered, window.width() * window.height() / 40);

    // "-o -": the same picture as a PNG on the standard output.
    const ProgramRun toOutput = RunProgram({"--render", project, "-o", "-", "--size", "640x480"}, true);
    EXPECT_EQ(toOutput.status, 0) << toOutput.errorLines.join('\n').toStdString();
    EXPECT_LT(DifferingShare(QImage::fromData(toOutput.out, "PNG").convertToFormat(QImage::Format_RGB32), command),
              0.001);

    // The scene editor's "Сверху", by its English name on the command line.
    scene->findChild<QPushButton*>("BitBtn1")->click();
    const QImage top = CommandPicture({"--view", "top"});
    EXPECT_LT(DifferingShare(top, WindowPicture()), 0.001);
    EXPECT_GT(DifferingShare(top, command), 0.01) << "the preset changed nothing";
}

TEST_F(RenderCommand, DefaultSizeIsTheWindowsSaveAndEveryFormatIsWritten)
{
    const d3d::Device* device = form->Loop().GetDevice();
    const QSize expected =
        DefaultPictureSize(kPanel, form->Loop().PresentParams().BackBufferHeight, device->MaxBackBufferSize());
    for (const char* extension : {"bmp", "jpg", "png", "dib", "tga"}) {
        SCOPED_TRACE(extension);
        const QString picture = folder.filePath(QString("picture.") + extension);
        QStringList arguments{"--render", project, "-o", picture};
        if (QString(extension) != "png")
            arguments << "--size"
                      << "64x48";
        const ProgramRun run = RunProgram(arguments, true);
        EXPECT_EQ(run.status, 0) << run.errorLines.join('\n').toStdString();
        // Read by a decoder that is not the writer's, which also reads RLE TGA.
        int width = 0, height = 0, channels = 0;
        EXPECT_EQ(stbi_info(picture.toLocal8Bit().constData(), &width, &height, &channels), 1);
        EXPECT_EQ(QSize(width, height), QString(extension) == "png" ? expected : QSize(64, 48));
    }
}

// What a Debian tool (poppler-utils) prints about a file.
QString ToolOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(-1);
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF report from the command line and from the window's File menu: real text holding
// every input, I and W and where the record comes from; the picture as the one image, drawn
// without the frame rate; at most three A4 pages (the path and the acoustics of the boundary),
// each with the document's strip, and the drawing on A3 as the last sheet.
TEST_F(RenderCommand, ReportPdfHoldsTheTextAndOnePicture)
{
    const QString fromCommand = folder.filePath("команда.pdf");
    const ProgramRun run = RunProgram({"--report", project, "--format", "pdf", "-o", fromCommand}, true);
    EXPECT_EQ(run.status, 0) << run.errorLines.join('\n').toStdString();
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();

    const QString fromWindow = folder.filePath("окно.pdf");
    QString proposed;
    form->PdfExport().ChooseFile = [&](QString& fileName) {
        proposed = fileName;
        fileName = fromWindow;
        return true;
    };
    const auto messages = std::make_shared<FakeMessages>();
    form->PdfExport().Messages = messages;
    QAction* action = form->findChild<QAction*>("ReportPdfAction");
    ASSERT_NE(action, nullptr);
    // The frame rate is drawn by the overlay alone: the record's picture is made without it.
    int overlays = 0;
    const std::function<void()> drawOverlay = form->Loop().drawOverlay;
    form->Loop().drawOverlay = [&] {
        ++overlays;
        drawOverlay();
    };
    action->trigger();
    form->Loop().drawOverlay = drawOverlay;
    EXPECT_EQ(overlays, 0);
    EXPECT_TRUE(messages->errors.empty()) << messages->errors.front().toStdString();
    // The dialog proposes the project's name.
    EXPECT_EQ(QFileInfo(proposed).fileName(), QStringLiteral("проект с пробелом.pdf"));

    for (const QString& pdf : {fromCommand, fromWindow}) {
        SCOPED_TRACE(pdf.toStdString());
        ASSERT_TRUE(QFile::exists(pdf));
        const QString text = ToolOutput("pdftotext", {pdf, "-"});
        for (const char* expected : {"Исходные данные",
                                     "Наружный диаметр трубы",
                                     "Толщина стенки трубы",
                                     "Скорость продольных волн в трубе",
                                     "Скорость поперечных волн в трубе",
                                     "Материал трубы",
                                     "Скорость продольных волн в волноводе",
                                     "Материал волновода",
                                     "Длина хорды",
                                     "Расстояние M между отражателем и хордой",
                                     "Смещение фокуса",
                                     "Волны в трубе",
                                     "Длина волновода по оси",
                                     "Толщина основания волновода",
                                     "Толщина пьезопластины",
                                     "Угол падения I",
                                     "Угол преломления W",
                                     "Путь существует",
                                     CHORD_VERSION,
                                     "пробелом.chordproj"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        // Numbers in the language the report speaks: the command runs in Russian.
        const QString decimal = pdf == fromCommand ? QStringLiteral(",") : QString(QLocale().decimalPoint());
        for (const QString& number : {"2500" + decimal + "0", "30" + decimal + "0"})
            EXPECT_TRUE(text.contains(number)) << number.toStdString();
        // Two lines of heading, then one line per image.
        const QStringList images = ToolOutput("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(images.size(), 3) << images.join('\n').toStdString();
        const QString info = ToolOutput("pdfinfo", {pdf});
        const qsizetype at = info.indexOf("Pages:");
        ASSERT_GE(at, 0);
        const int pages = info.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
        EXPECT_GE(pages, 2);
        EXPECT_LE(pages, 4);
        EXPECT_FALSE(text.contains("FPS"));
        // Every page names itself in the strip at its foot; the last is the drawing, on A3.
        for (int page = 1; page <= pages; ++page) {
            const QString pageText =
                ToolOutput("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
            EXPECT_TRUE(pageText.contains(QStringLiteral("%1/%2").arg(page).arg(pages))) << page;
            EXPECT_TRUE(pageText.contains("Лист")) << page;
        }
        const QString last =
            ToolOutput("pdftotext", {"-f", QString::number(pages), "-l", QString::number(pages), pdf, "-"});
        for (const char* view : {"Сечение трубы в плоскости хорды", "Сечение в плоскости падения", "Масштаб"})
            EXPECT_TRUE(last.contains(QString::fromUtf8(view))) << view;
        const QString lastInfo =
            ToolOutput("pdfinfo", {"-f", QString::number(pages), "-l", QString::number(pages), pdf});
        EXPECT_TRUE(lastInfo.contains("(A3)")) << lastInfo.toStdString();
        // Each section stays on one page with its heading: its last row is on the heading's page.
        const auto pageOf = [&](const char* text) {
            for (int page = 1; page <= pages; ++page)
                if (ToolOutput("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"})
                        .contains(QString::fromUtf8(text)))
                    return page;
            return 0;
        };
        const std::pair<const char*, const char*> sections[] = {
            {"Исходные данные", "Длина отражателя по оси"},
            {"Стенка трубы", "Самая далёкая от оси точка отверстия отражателя"},
            {"Время распространения звука", "От ПЭП через отражатель до парного ПЭП"},
            {"Рекомендованные значения", "Смещение фокуса минус рекомендованное"},
        };
        for (const auto& [heading, last] : sections) {
            EXPECT_NE(pageOf(heading), 0) << heading;
            EXPECT_EQ(pageOf(heading), pageOf(last)) << heading;
        }
        // The points' columns are headed x, y, z.
        const QRegularExpression axes(QStringLiteral("\\bx\\s+y\\s+z\\b"));
        EXPECT_TRUE(axes.match(ToolOutput("pdftotext", {"-layout", pdf, "-"})).hasMatch());
    }
}

}  // namespace
