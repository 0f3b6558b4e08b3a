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

}  // namespace

SceneEditor::SceneEditor(QWidget* parent) : InputEditor(InputSection::Scene, parent)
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
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { UpdateStore(); });

    // Controls that cannot work yet stay in their places, disabled, and say so.
    LoadWTextureBitBtn->setEnabled(false);
    LoadWTextureBitBtn->setToolTip(tr("Текстуры фона пока нет"));
    auto* arrows = Control<QCheckBox>(Input::ArrowsView);
    arrows->setEnabled(false);
    arrows->setToolTip(tr("Стрелки пока рисуются всегда вместе с осями"));

    HoldPages(PageControl);
}

void SceneEditor::BuildAxesPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page,
              {
                  Check{Input::CoordinatesView, tr("Показать систему координат")},
                  ColumnHeads{{tr("длина +"), tr("длина -")}},
                  SpinPair{Input::XP, Input::XM, tr("Ось X"), Mm()},
                  SpinPair{Input::YP, Input::YM, tr("Ось Y"), Mm()},
                  SpinPair{Input::ZP, Input::ZM, tr("Ось Z"), Mm()},
                  Heading{tr("Цвет осей координат и яркость")},
                  Colour{Input::AxesColour, Input::AxesBrightness},
                  Check{Input::ArrowsView, tr("Показать стрелки на осях координат")},
                  Spin{Input::ArrowD, {tr("Диаметр")}, Mm()},
                  Spin{Input::ArrowL, {tr("Длина")}, Mm()},
              },
              inputs_, EditHandler());
}

void SceneEditor::BuildBackgroundPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page,
              {
                  Heading{tr("Цвет фона и яркость")},
                  Colour{Input::BackColour, Input::BackBrightness},
                  // There is no background texture yet: the button is there, disabled.
                  Button{&LoadWTextureBitBtn, "LoadWTextureBitBtn", tr("Загрузить текстуру"), false},
              },
              inputs_, EditHandler());
}

void SceneEditor::BuildGridsPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page,
              {
                  Heading{tr("Размеры")},
                  Spin{Input::NetStep, {tr("Шаг сетки")}, Mm()},
                  Spin{Input::NetWidth, {tr("Ширина по X")}, Mm()},
                  Spin{Input::NetHeight, {tr("Высота по Y")}, Mm()},
                  Spin{Input::NetLength, {tr("Дальность по Z")}, Mm()},
                  Check{Input::NetXYView, tr("Показать сетку в плоскости X,Y")},
                  Check{Input::NetXZView, tr("Показать сетку в плоскости X,Z")},
                  Check{Input::NetYZView, tr("Показать сетку в плоскости Y,Z")},
                  Heading{tr("Цвет линий сетки и яркость")},
                  Colour{Input::NetColour, Input::NetBrightness},
              },
              inputs_, EditHandler());
}

void SceneEditor::BuildViewsPage(QWidget* page)
{
    using namespace rows;
    const std::span<const PresetView> views = PresetViews();
    BuildPage(page,
              {
                  Button{&BitBtn1, views[0].button, ViewCaption(views[0])},
                  Button{&BitBtn2, views[1].button, ViewCaption(views[1])},
                  Button{&BitBtn3, views[2].button, ViewCaption(views[2])},
                  Button{&BitBtn4, views[3].button, ViewCaption(views[3])},
                  Button{&BitBtn5, views[4].button, ViewCaption(views[4])},
                  Button{&BitBtn6, views[5].button, ViewCaption(views[5])},
                  Button{&BitBtn7, views[6].button, ViewCaption(views[6])},
                  Setting{&ContinuousRedrawCheckBox, "ContinuousRedrawCheckBox", tr("Перерисовывать непрерывно"),
                          AppSettings::ContinuousRedraw()},
              },
              inputs_, EditHandler());
    // A preference of the program kept from run to run, not part of a project.
    ContinuousRedrawCheckBox->setProperty("programSetting", true);
    connect(ContinuousRedrawCheckBox, &QCheckBox::toggled, this, &AppSettings::SetContinuousRedraw);
    connect(ContinuousRedrawCheckBox, &QCheckBox::toggled, this, &SceneEditor::paramsChanged);
}

void SceneEditor::Edited(QObject* sender)
{
    ReadEdited(sender);
    // The preset's angles, the model fitted into the drawing panel.
    const QSize panel = PanelSize ? PanelSize() : QSize(StartPanelWidth, StartPanelHeight);
    if (DrivesStore())
        for (const PresetView& view : PresetViews())
            if (sender && sender->objectName() == QLatin1String(view.button))
                ApplyPresetView(view, Params, panel.width(), panel.height());
    UpdateStore();
}

void SceneEditor::DeriveStore() { DeriveSceneStore(values_, Params); }

bool SceneEditor::ContinuousRedraw() const { return ContinuousRedrawCheckBox->isChecked(); }
