#include "SceneEditor.h"

#include "ColorGrid.h"
#include "EditorPage.h"
#include "SpinEdit.h"
#include "model/Params.h"
#include "model/PresetViews.h"
#include "model/Translate.h"
#include "project/AppSettings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString Mm() { return SceneEditor::tr("мм"); }

QString ViewCaption(const PresetView& view) { return QString::fromStdString(translate("PresetViews", view.caption)); }

} // namespace

SceneEditor::SceneEditor(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setWindowTitle(tr("Состояние сцены"));
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    PageControl->setUsesScrollButtons(false);
    const auto addPage = [this](const QString& caption, const char* name) {
        auto* page = new QWidget;
        page->setObjectName(name);
        PageControl->addTab(page, caption);
        return page;
    };
    BuildAxesPage(addPage(tr("Система координат"), "AxesTabSheet"));
    BuildBackgroundPage(addPage(tr("Фон"), "BackgroundTabSheet"));
    BuildGridsPage(addPage(tr("Сетки"), "GridsTabSheet"));
    BuildViewsPage(addPage(tr("Виды"), "ViewsTabSheet"));
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { UpdateStore(PageControl); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SceneEditor::BuildAxesPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Check{&ViewCoordinatesCheckBox, Input::CoordinatesView, tr("Показать систему координат")},
        ColumnHeads{{tr("длина +"), tr("длина -")}},
        SpinPair{&XP_PBSuperSpin, Input::XP, &XM_PBSuperSpin, Input::XM, tr("ОСЬ X"), Mm()},
        SpinPair{&YP_PBSuperSpin, Input::YP, &YM_PBSuperSpin, Input::YM, tr("ОСЬ Y"), Mm()},
        SpinPair{&ZP_PBSuperSpin, Input::ZP, &ZM_PBSuperSpin, Input::ZM, tr("ОСЬ Z"), Mm()},
        Heading{tr("Цвет осей координат и яркость")},
        Colour{&AxesColorGrid, Input::AxesColour, &AxesTrackBar, Input::AxesBrightness},
        Check{&CheckBox1, Input::ArrowsView, tr("Показать стрелки на осях координат")},
        Spin{&ArrowD_PBSuperSpin, Input::ArrowD, {tr("Диаметр")}, Mm()},
        Spin{&ArrowL_PBSuperSpin, Input::ArrowL, {tr("Длина")}, Mm()},
    }, inputs_, [this](QObject* sender) { UpdateStore(sender); });
}

void SceneEditor::BuildBackgroundPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Heading{tr("Цвет фона и яркость")},
        Colour{&FonColorGrid, Input::BackColour, &FonTrackBar, Input::BackBrightness},
        // There is no background texture; the button is there and does nothing.
        Button{&LoadWTextureBitBtn, "LoadWTextureBitBtn", tr("Загрузить текстуру"), false},
    }, inputs_, [this](QObject* sender) { UpdateStore(sender); });
}

void SceneEditor::BuildGridsPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Heading{tr("Размеры")},
        Spin{&NetStepPBSuperSpin, Input::NetStep, {tr("Шаг сетки")}, Mm()},
        Spin{&NetWidthPBSuperSpin, Input::NetWidth, {tr("Ширина по X")}, Mm()},
        Spin{&NetHeightPBSuperSpin, Input::NetHeight, {tr("Высота по Y")}, Mm()},
        Spin{&NetLengthPBSuperSpin, Input::NetLength, {tr("Дальность по Z")}, Mm()},
        Check{&NetXY_CheckBox, Input::NetXYView, tr("Показать сетку в плоскости X,Y")},
        Check{&NetXZ_CheckBox, Input::NetXZView, tr("Показать сетку в плоскости X,Z")},
        Check{&NetYZ_CheckBox, Input::NetYZView, tr("Показать сетку в плоскости Y,Z")},
        Heading{tr("Цвет линий сетки и яркость")},
        Colour{&NetColorGrid, Input::NetColour, &NetTrackBar, Input::NetBrightness},
    }, inputs_, [this](QObject* sender) { UpdateStore(sender); });
}

void SceneEditor::BuildViewsPage(QWidget* page)
{
    using namespace rows;
    const std::span<const PresetView> views = PresetViews();
    BuildPage(page, {
        Button{&BitBtn1, views[0].button, ViewCaption(views[0])},
        Button{&BitBtn2, views[1].button, ViewCaption(views[1])},
        Button{&BitBtn3, views[2].button, ViewCaption(views[2])},
        Button{&BitBtn4, views[3].button, ViewCaption(views[3])},
        Button{&BitBtn5, views[4].button, ViewCaption(views[4])},
        Button{&BitBtn6, views[5].button, ViewCaption(views[5])},
        Button{&BitBtn7, views[6].button, ViewCaption(views[6])},
        Setting{&ContinuousRedrawCheckBox, "ContinuousRedrawCheckBox", tr("Перерисовывать непрерывно"),
                AppSettings::ContinuousRedraw()},
    }, inputs_, [this](QObject* sender) { UpdateStore(sender); });
    // A preference of the program kept from run to run, not part of a project.
    ContinuousRedrawCheckBox->setProperty("programSetting", true);
    connect(ContinuousRedrawCheckBox, &QCheckBox::toggled, this, &AppSettings::SetContinuousRedraw);
}

void SceneEditor::UpdateStore(QObject* sender)
{
    Parameters& p = Params;
    if (!p.ParamsActive) return;

    inputs_.Read(values_);
    DeriveSceneStore(values_, p);
    p.ContinuousRedraw = ContinuousRedrawCheckBox->isChecked() ? 1 : 0;
    // Angles only; scale and shifts stay as they are.
    for (const PresetView& view : PresetViews())
        if (sender && sender->objectName() == QLatin1String(view.button)) ApplyPresetView(view, p);
    emit paramsChanged();
}

ProjectInputs SceneEditor::Inputs() const
{
    ProjectInputs values;
    inputs_.Read(values);
    return values;
}

void SceneEditor::ShowInputs(const ProjectInputs& values)
{
    inputs_.Show(values);
    UpdateStore(nullptr);
}
