#include "SceneUnit.h"

#include "ColorGrid.h"
#include "EditorPage.h"
#include "SpinEdit.h"
#include "model/MaterialColors.h"
#include "model/Params.h"
#include "project/AppSettings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr SpinLimits AxisLength{0, 2000, 0.5, 1};
constexpr SpinLimits ArrowSize{0.1, 20, 0.1, 1};
constexpr SpinLimits GridExtent{1, 2000, 0.5, 1};
const QString Mm = QStringLiteral("мм");

Flag Checked(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }
float SpinValue(const SpinEdit* spin) { return static_cast<float>(spin->value()); }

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
        Check{&ViewCoordinatesCheckBox, "ViewCoordinatesCheckBox", "Показать систему координат"},
        ColumnHeads{{"длина +", "длина -"}},
        SpinPair{&XP_PBSuperSpin, "XP_PBSuperSpin", &XM_PBSuperSpin, "XM_PBSuperSpin", "ОСЬ X", Mm, AxisLength, 27, 27},
        SpinPair{&YP_PBSuperSpin, "YP_PBSuperSpin", &YM_PBSuperSpin, "YM_PBSuperSpin", "ОСЬ Y", Mm, AxisLength, 30, 2},
        SpinPair{&ZP_PBSuperSpin, "ZP_PBSuperSpin", &ZM_PBSuperSpin, "ZM_PBSuperSpin", "ОСЬ Z", Mm, AxisLength, 48.5, 2},
        Heading{"Цвет осей координат и яркость"},
        Colour{&AxesColorGrid, "AxesColorGrid", 1, &AxesTrackBar, "AxesTrackBar", 16},
        Check{&CheckBox1, "CheckBox1", "Показать стрелки на осях координат"},
        Spin{&ArrowD_PBSuperSpin, "ArrowD_PBSuperSpin", {"Диаметр"}, Mm, ArrowSize, 0.4},
        Spin{&ArrowL_PBSuperSpin, "ArrowL_PBSuperSpin", {"Длина"}, Mm, ArrowSize, 2},
    }, [this](QObject* sender) { UpDateParams(sender); });
}

void TSceneForm::BuildBackgroundPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Heading{"Цвет фона и яркость"},
        Colour{&FonColorGrid, "FonColorGrid", 7, &FonTrackBar, "FonTrackBar", 10},
        // There is no background texture; the button is there and does nothing.
        Button{&LoadWTextureBitBtn, "LoadWTextureBitBtn", "Загрузить текстуру", false},
    }, [this](QObject* sender) { UpDateParams(sender); });
}

void TSceneForm::BuildGridsPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Heading{"Размеры"},
        Spin{&NetStepPBSuperSpin, "NetStepPBSuperSpin", {"Шаг сетки"}, Mm, {0.5, 200, 0.5, 1}, 2},
        Spin{&NetWidthPBSuperSpin, "NetWidthPBSuperSpin", {"Ширина по X"}, Mm, GridExtent, 22},
        Spin{&NetHeightPBSuperSpin, "NetHeightPBSuperSpin", {"Высота по Y"}, Mm, GridExtent, 26},
        Spin{&NetLengthPBSuperSpin, "NetLengthPBSuperSpin", {"Дальность по Z"}, Mm, GridExtent, 40},
        Check{&NetXY_CheckBox, "NetXY_CheckBox", "Показать сетку в плоскости X,Y", false},
        Check{&NetXZ_CheckBox, "NetXZ_CheckBox", "Показать сетку в плоскости X,Z", false},
        Check{&NetYZ_CheckBox, "NetYZ_CheckBox", "Показать сетку в плоскости Y,Z", false},
        Heading{"Цвет линий сетки и яркость"},
        Colour{&NetColorGrid, "NetColorGrid", 6, &NetTrackBar, "NetTrackBar", 10},
    }, [this](QObject* sender) { UpDateParams(sender); });
}

void TSceneForm::BuildViewsPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Button{&BitBtn1, "BitBtn1", "Сверху"},
        Button{&BitBtn2, "BitBtn2", "Снизу"},
        Button{&BitBtn3, "BitBtn3", "Справа"},
        Button{&BitBtn4, "BitBtn4", "Слева"},
        Button{&BitBtn5, "BitBtn5", "Спереди"},
        Button{&BitBtn6, "BitBtn6", "Сзади"},
        Button{&BitBtn7, "BitBtn7", "Триметрия"},
        Check{&ContinuousRedrawCheckBox, "ContinuousRedrawCheckBox", "Перерисовывать непрерывно",
              AppSettings::ContinuousRedraw()},
    }, [this](QObject* sender) { UpDateParams(sender); });
    // A preference of the program kept from run to run, not part of a project.
    ContinuousRedrawCheckBox->setProperty("programSetting", true);
    connect(ContinuousRedrawCheckBox, &QCheckBox::toggled, this, &AppSettings::SetContinuousRedraw);
}

void TSceneForm::UpDateParams(QObject* sender)
{
    Parameters& p = Params;
    if (!p.ParamsActive) return;

    p.CoordinatesView = Checked(ViewCoordinatesCheckBox);
    p.XP = SpinValue(XP_PBSuperSpin);
    p.XM = SpinValue(XM_PBSuperSpin);
    p.YP = SpinValue(YP_PBSuperSpin);
    p.YM = SpinValue(YM_PBSuperSpin);
    p.ZP = SpinValue(ZP_PBSuperSpin);
    p.ZM = SpinValue(ZM_PBSuperSpin);
    p.ArrowR = SpinValue(ArrowD_PBSuperSpin) / 2;
    p.ArrowL = SpinValue(ArrowL_PBSuperSpin);
    FillSceneMaterialFromGrid(p.AxesMaterial, AxesColorGrid->ForegroundIndex(), AxesTrackBar->value());
    p.BackColor = BackColorFromGrid(FonColorGrid->ForegroundIndex(), FonTrackBar->value());
    p.NetXYView = Checked(NetXY_CheckBox);
    p.NetXZView = Checked(NetXZ_CheckBox);
    p.NetYZView = Checked(NetYZ_CheckBox);
    p.NetStep = SpinValue(NetStepPBSuperSpin);
    p.NetWidth = SpinValue(NetWidthPBSuperSpin);
    p.NetHeight = SpinValue(NetHeightPBSuperSpin);
    p.NetLength = SpinValue(NetLengthPBSuperSpin);
    FillSceneMaterialFromGrid(p.NetMaterial, NetColorGrid->ForegroundIndex(), NetTrackBar->value());
    p.ContinuousRedraw = Checked(ContinuousRedrawCheckBox);
    ApplyPresetView(sender);
    emit paramsChanged();
}

void TSceneForm::ApplyPresetView(QObject* sender)
{
    // Angles in gradians; scale and shifts stay as they are.
    struct Preset {
        QPushButton* button;
        float rotX, rotY, rotZ;
    };
    const Preset presets[] = {
        {BitBtn1, 0, 100, 0}, {BitBtn2, 0, -100, 0}, {BitBtn3, 100, 0, 0}, {BitBtn4, -100, 0, 0},
        {BitBtn5, 0, 0, 0},   {BitBtn6, 200, 0, 0},  {BitBtn7, -50, 30, 0},
    };
    for (const Preset& preset : presets) {
        if (sender != preset.button) continue;
        Params.RotX = preset.rotX;
        Params.RotY = preset.rotY;
        Params.RotZ = preset.rotZ;
    }
}
