#include "SceneUnit.h"

#include "ColorGrid.h"
#include "EditorPage.h"
#include "SpinEdit.h"
#include "model/Params.h"
#include "model/PresetViews.h"
#include "project/AppSettings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString Mm = QStringLiteral("мм");

} // namespace

TSceneForm::TSceneForm(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Состояние сцены"));
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    PageControl->setUsesScrollButtons(false);
    const auto addPage = [this](const QString& caption, const char* name) {
        auto* page = new QWidget;
        page->setObjectName(name);
        PageControl->addTab(page, caption);
        return page;
    };
    BuildAxesPage(addPage(QStringLiteral("Система координат"), "AxesTabSheet"));
    BuildBackgroundPage(addPage(QStringLiteral("Фон"), "BackgroundTabSheet"));
    BuildGridsPage(addPage(QStringLiteral("Сетки"), "GridsTabSheet"));
    BuildViewsPage(addPage(QStringLiteral("Виды"), "ViewsTabSheet"));
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { UpDateParams(PageControl); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSceneForm::BuildAxesPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Check{&ViewCoordinatesCheckBox, Input::CoordinatesView, "Показать систему координат"},
        ColumnHeads{{"длина +", "длина -"}},
        SpinPair{&XP_PBSuperSpin, Input::XP, &XM_PBSuperSpin, Input::XM, "ОСЬ X", Mm},
        SpinPair{&YP_PBSuperSpin, Input::YP, &YM_PBSuperSpin, Input::YM, "ОСЬ Y", Mm},
        SpinPair{&ZP_PBSuperSpin, Input::ZP, &ZM_PBSuperSpin, Input::ZM, "ОСЬ Z", Mm},
        Heading{"Цвет осей координат и яркость"},
        Colour{&AxesColorGrid, Input::AxesColour, &AxesTrackBar, Input::AxesBrightness},
        Check{&CheckBox1, Input::ArrowsView, "Показать стрелки на осях координат"},
        Spin{&ArrowD_PBSuperSpin, Input::ArrowD, {"Диаметр"}, Mm},
        Spin{&ArrowL_PBSuperSpin, Input::ArrowL, {"Длина"}, Mm},
    }, inputs_, [this](QObject* sender) { UpDateParams(sender); });
}

void TSceneForm::BuildBackgroundPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Heading{"Цвет фона и яркость"},
        Colour{&FonColorGrid, Input::BackColour, &FonTrackBar, Input::BackBrightness},
        // There is no background texture; the button is there and does nothing.
        Button{&LoadWTextureBitBtn, "LoadWTextureBitBtn", "Загрузить текстуру", false},
    }, inputs_, [this](QObject* sender) { UpDateParams(sender); });
}

void TSceneForm::BuildGridsPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Heading{"Размеры"},
        Spin{&NetStepPBSuperSpin, Input::NetStep, {"Шаг сетки"}, Mm},
        Spin{&NetWidthPBSuperSpin, Input::NetWidth, {"Ширина по X"}, Mm},
        Spin{&NetHeightPBSuperSpin, Input::NetHeight, {"Высота по Y"}, Mm},
        Spin{&NetLengthPBSuperSpin, Input::NetLength, {"Дальность по Z"}, Mm},
        Check{&NetXY_CheckBox, Input::NetXYView, "Показать сетку в плоскости X,Y"},
        Check{&NetXZ_CheckBox, Input::NetXZView, "Показать сетку в плоскости X,Z"},
        Check{&NetYZ_CheckBox, Input::NetYZView, "Показать сетку в плоскости Y,Z"},
        Heading{"Цвет линий сетки и яркость"},
        Colour{&NetColorGrid, Input::NetColour, &NetTrackBar, Input::NetBrightness},
    }, inputs_, [this](QObject* sender) { UpDateParams(sender); });
}

void TSceneForm::BuildViewsPage(QWidget* page)
{
    using namespace rows;
    const std::span<const PresetView> views = PresetViews();
    BuildPage(page, {
        Button{&BitBtn1, views[0].button, views[0].caption},
        Button{&BitBtn2, views[1].button, views[1].caption},
        Button{&BitBtn3, views[2].button, views[2].caption},
        Button{&BitBtn4, views[3].button, views[3].caption},
        Button{&BitBtn5, views[4].button, views[4].caption},
        Button{&BitBtn6, views[5].button, views[5].caption},
        Button{&BitBtn7, views[6].button, views[6].caption},
        Setting{&ContinuousRedrawCheckBox, "ContinuousRedrawCheckBox", "Перерисовывать непрерывно",
                AppSettings::ContinuousRedraw()},
    }, inputs_, [this](QObject* sender) { UpDateParams(sender); });
    // A preference of the program kept from run to run, not part of a project.
    ContinuousRedrawCheckBox->setProperty("programSetting", true);
    connect(ContinuousRedrawCheckBox, &QCheckBox::toggled, this, &AppSettings::SetContinuousRedraw);
}

void TSceneForm::UpDateParams(QObject* sender)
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

ProjectInputs TSceneForm::Inputs() const
{
    ProjectInputs values;
    inputs_.Read(values);
    return values;
}

void TSceneForm::ShowInputs(const ProjectInputs& values)
{
    inputs_.Show(values);
    UpDateParams(nullptr);
}
