// "Чертёж...": the preview follows the project while it is open, changes its sheet and zoom,
// and saves the three formats through the safe writer, telling the user what happened.
#include "app/DrawingWindow.h"
#include "app/MainWindow.h"
#include "app/ProjectSession.h"
#include "editors/ProjectControls.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"
#include "tests/support/FakeMessages.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

QByteArray Read(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool HasText(const Sheet& sheet, const std::string& text)
{
    for (const SheetText& t : sheet.texts)
        if (t.text == text) return true;
    return false;
}

TEST(DrawingWindow, ChangesItsSheetAndZoomAndSavesEachFormat)
{
    Parameters store;
    DeriveStore(ProjectInputs{}, store);
    ProjectDocument document;
    document.number = "АБВГ.001";
    QTemporaryDir folder;
    DrawingWindow window;
    auto messages = std::make_shared<FakeMessages>();
    window.Messages = messages;
    QString chosen;
    window.ChooseFile = [&](QString& fileName, const QString&, QString&) {
        if (chosen.isEmpty()) return false;
        fileName = chosen;
        return true;
    };
    window.ShowDesign(store, document, folder.filePath("проект.chordproj"));
    EXPECT_EQ(window.CurrentSheet().width, 420);
    EXPECT_TRUE(HasText(window.CurrentSheet(), "АБВГ.001"));
    window.SetPage(PageSize::A4);
    EXPECT_EQ(window.CurrentSheet().width, 297);

    window.SetZoom(100);
    EXPECT_EQ(window.Zoom(), 20);
    window.SetZoom(2);
    window.ZoomIn();
    EXPECT_DOUBLE_EQ(window.Zoom(), 2.5);
    QWidget* canvas = window.findChild<QScrollArea*>()->widget();
    EXPECT_EQ(canvas->width(), static_cast<int>(std::ceil(297 * 2.5)));

    // Cancelled: nothing written, nothing said.
    EXPECT_FALSE(window.Save("pdf"));
    EXPECT_TRUE(messages->infos.empty());
    const struct {
        const char* format;
        QByteArray start;
    } formats[] = {{"pdf", "%PDF"}, {"svg", "<?xml"}, {"dxf", "0\nSECTION"}};
    for (const auto& f : formats) {
        chosen = folder.filePath(QStringLiteral("чертёж"));  // the extension is added
        ASSERT_TRUE(window.Save(f.format)) << f.format;
        EXPECT_TRUE(Read(chosen + "." + f.format).startsWith(f.start)) << f.format;
    }
    EXPECT_EQ(messages->infos.size(), 3u);
    chosen = folder.filePath("нет/чертёж.svg");
    EXPECT_FALSE(window.Save("svg"));
    ASSERT_EQ(messages->errors.size(), 1u);
    EXPECT_TRUE(messages->errors.front().contains("чертёж.svg")) << messages->errors.front().toStdString();
}

TEST(DrawingWindow, TheFileMenuOpensItAndItFollowsTheProject)
{
    QSettings().clear();
    Params = Parameters{};
    auto form = std::make_unique<MainWindow>(
        [] { return std::unique_ptr<d3d::Direct3D>(std::make_unique<d3d::RecordingDirect3D>()); });
    ASSERT_TRUE(form->Start());
    auto* pipe = new ProjectEditor(&form->Loop().Textures());
    form->SetEditors(pipe, new SceneEditor);
    form->OnApplicationActive();
    auto* action = form->findChild<QAction*>("DrawingAction");
    ASSERT_NE(action, nullptr);
    action->trigger();
    DrawingWindow* drawing = form->Drawing();
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(drawing->isVisible());

    pipe->Control<SpinEdit>(Input::DPipe)->setValue(60);
    bool diameter = false;
    for (const SheetView& v : drawing->CurrentSheet().views)
        for (const SheetDimension& d : v.dimensions) diameter = diameter || (d.name == "D" && d.value == 60);
    EXPECT_TRUE(diameter);
    QLineEdit* number = pipe->DocumentLine("number");
    number->setText("АБВГ.002");
    emit number->textEdited(number->text());
    EXPECT_TRUE(HasText(drawing->CurrentSheet(), "АБВГ.002"));
    form.reset();
    Params = Parameters{};
}

}  // namespace
