#include "PipeUnit.h"

#include "ColorGrid.h"
#include "EditorPage.h"
#include "FileNameLabel.h"
#include "MaterialChoice.h"
#include "MaterialsDialog.h"
#include "PictureFilter.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "platform/qt/NumberFormat.h"
#include "platform/qt/ProgramCaption.h"
#include "model/MaterialColors.h"
#include "model/Params.h"
#include "model/SoundingPath.h"
#include "project/AppSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr SpinLimits Speed{500, 8000, 1, 0};
constexpr SpinLimits Length{0.5, 2000, 0.5, 1};
const QString Mm = QStringLiteral("мм");
const QString MetresPerSecond = QStringLiteral("м/c");
const QString OpacityLabel = QStringLiteral("Прозрачность");

Flag Checked(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }
float SpinValue(const SpinEdit* spin) { return static_cast<float>(spin->value()); }
D3DMATERIAL9 Material(const ColorGrid* grid, const QSlider* brightness)
{
    return MaterialFromGrid(grid->ForegroundIndex(), brightness->value());
}

// A value meant for `field`, with the decimals the field takes.
QString Millimetres(float value, const SpinEdit* field)
{
    const int decimals = field->decimals();
    return FormatNumber(QStringLiteral("#0") + (decimals > 0 ? QStringLiteral(".") + QString(decimals, '0') : QString()) +
                            QStringLiteral(" мм"),
                        value);
}

} // namespace

TPipeForm::TPipeForm(std::function<Device*()> device, QWidget* parent)
    : QWidget(parent, Qt::Dialog), device_(std::move(device))
{
    setWindowTitle(QStringLiteral("Редактирование проекта"));
    OpenPictureDialog = [](QWidget* owner, const QString& filter) {
        const QString folderKey = QStringLiteral("texture");
        const QString file = QFileDialog::getOpenFileName(owner, QString(), AppSettings::LastFolder(folderKey), filter);
        if (!file.isEmpty()) AppSettings::RememberFolderOf(folderKey, file);
        return file;
    };
    ShowError = [](QWidget* owner, const QString& text) { QMessageBox::warning(owner, ProgramCaption(), text); };
    OpenMaterialsDialog = [](QWidget* owner, MaterialLibrary& library) { MaterialsDialog(library, owner).exec(); };

    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    PEPPageControl = new QTabWidget;
    PEPPageControl->setObjectName("PEPPageControl");
    // Every tab stays in sight: the window is made wide enough instead of scrolling the tabs.
    PageControl->setUsesScrollButtons(false);
    PEPPageControl->setUsesScrollButtons(false);

    const auto addPage = [](QTabWidget* tabs, const QString& caption, const char* name) {
        auto* page = new QWidget;
        page->setObjectName(name);
        tabs->addTab(page, caption);
        return page;
    };
    BuildPipeTab(addPage(PageControl, QStringLiteral("Труба"), "PipeTabSheet"));
    PageControl->addTab(PEPPageControl, QStringLiteral("ПЭП"));
    BuildReflectorTab(addPage(PageControl, QStringLiteral("Отражатель"), "ReflectorTabSheet"));
    BuildMainPage(addPage(PEPPageControl, QStringLiteral("Основные"), "MainTabSheet"));
    BuildWaveguidePage(addPage(PEPPageControl, QStringLiteral("Волновод"), "WaveguideTabSheet"));
    BuildPiezoPage(addPage(PEPPageControl, QStringLiteral("ПЭП"), "PEPTabSheet"));
    BuildBracketPage(addPage(PEPPageControl, QStringLiteral("Скоба"), "ScobaTabSheet"));
    BuildHousingPage(addPage(PEPPageControl, QStringLiteral("Корпус"), "UnitTabSheet"));
    PageControl->setCurrentWidget(PEPPageControl);
    PEPPageControl->setCurrentIndex(1);

    PipeMaterialChoice->Attach(CLPipe_PBSuperSpin, CTPipe_PBSuperSpin);
    WMaterialChoice->Attach(CLWSpeed_PBSuperSpin, nullptr);
    for (MaterialChoice* choice : {PipeMaterialChoice, WMaterialChoice}) {
        connect(choice, &MaterialChoice::MaterialsRequested, this, &TPipeForm::MaterialsButtonClick);
        // A speed typed after choosing a material turns the choice into "Свой материал" only
        // after the store has followed the speed: the store follows the name as well.
        connect(choice->ComboBox(), &QComboBox::currentIndexChanged, this, [this] { UpDateParams(nullptr); });
    }

    connect(LoadPipeTextureBitBtn, &QPushButton::clicked, this, &TPipeForm::LoadPipeTextureBitBtnClick);
    connect(LoadWTextureBitBtn, &QPushButton::clicked, this, &TPipeForm::LoadWTextureBitBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TPipeForm::BitBtn1Click);
    connect(LoadReflTextureBitBtn, &QPushButton::clicked, this, &TPipeForm::LoadReflTextureBitBtnClick);
    connect(ScobaLoadTextureBitBtn, &QPushButton::clicked, this, &TPipeForm::ScobaLoadTextureBitBtnClick);
    connect(LoadUnitTextureBitBtn, &QPushButton::clicked, this, &TPipeForm::LoadUnitTextureBitBtnClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog frame that fits every page
}

void TPipeForm::BuildPipeTab(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Check{&ViewPipeCheckBox, "ViewPipeCheckBox", "Показать трубу"},
        Widget{PipeMaterialChoice = new MaterialChoice(MaterialChoice::Use::Pipe, "Pipe")},
        Spin{&CLPipe_PBSuperSpin, "CLPipe_PBSuperSpin", {"Скорость продольных", "волн"}, MetresPerSecond, Speed, 5940},
        Spin{&CTPipe_PBSuperSpin, "CTPipe_PBSuperSpin", {"Скорость поперечных", "волн"}, MetresPerSecond, {500, 8000, 0.5, 0}, 3260},
        Heading{"Типоразмер"},
        Spin{&DPipePBSuperSpin, "DPipePBSuperSpin", {"Диаметр трубы"}, Mm, {0, 2000, 0.5, 1}, 48},
        Spin{&HPipePBSuperSpin, "HPipePBSuperSpin", {"Толщина стенки"}, Mm, {0, 2000, 0.5, 1}, 6},
        Heading{"Изображение"},
        Spin{&FiSectorPBSuperSpin, "FiSectorPBSuperSpin", {"Сектор трубы"}, QStringLiteral("град"), {1, 360, 1, 1}, 180},
        Spin{&StartPipeHiPBSuperSpin, "StartPipeHiPBSuperSpin", {"Отступ сверху"}, Mm, {0, 2000, 1, 1}, 1},
        Spin{&StartPipeLoPBSuperSpin, "StartPipeLoPBSuperSpin", {"Отступ снизу"}, Mm, {0, 2000, 1, 1}, 1},
        Spin{&EndPipePBSuperSpin, "EndPipePBSuperSpin", {"Конец"}, Mm, {0, 2000, 1, 1}, 50},
        Heading{"Цвет и яркость материала"},
        Colour{&PipeColorGrid, "PipeColorGrid", 7, &PipeColorTrackBar, "PipeColorTrackBar", 16},
        Check{&PipeTextureViewCheckBox, "PipeTextureViewCheckBox", "Текстура трубы (использовать)"},
        TextureButton{&LoadPipeTextureBitBtn, "LoadPipeTextureBitBtn", &PipeTxtuFileNameStaticText, "PipeTxtuFileNameStaticText", "PipeTexture.jpg"},
        Check{&ViewPipeBorderCheckBox, "ViewPipeBorderCheckBox", "Показать переднюю кромку"},
        Heading{"Наружняя поверхность"},
        Opacity{&TrackBar1, "TrackBar1", OpacityLabel, 32},
        Heading{"Внутренняя поверхность"},
        Opacity{&TrackBar2, "TrackBar2", OpacityLabel, 64},
    }, [this](QObject* sender) { UpDateParams(sender); });
}

void TPipeForm::BuildMainPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Spin{&M_PBSuperSpin, "M_PBSuperSpin", {"Расстояние  M между", "отражателем и хордой"}, Mm, {-2000, 2000, 0.5, 1}, 21},
        Spin{&ChordLengthPBSuperSpin, "ChordLengthPBSuperSpin", {"Длина хорды"}, Mm, {0, 2000, 0.5, 1}, 23},
        ValueLabel{&RecomendLabel, "RecomendLabel", "Рекомендованное значение", "XXXXX мм"},
        Spin{&ShiftFocusPBSuperSpin, "ShiftFocusPBSuperSpin", {"Смещение фокуса", "вверх-вниз", "от нуля координат"}, Mm, {-1000, 1000, 0.5, 1}, 21},
        ValueLabel{&RecommendShiftLabel, "RecommendShiftLabel", "Рекомендованное значение", "XXXXX мм"},
        Check{&HView_CheckBox, "HView_CheckBox", "Показать хорду"},
        Check{&ViewAcoustLineCheckBox, "ViewAcoustLineCheckBox", "Показать линии прозвучивания"},
        Heading{"Цвет и яркость линий"},
        Colour{&AcoustLineColorGrid, "AcoustLineColorGrid", 12, &AcoustLineTrackBar, "AcoustLineTrackBar", 16},
    }, [this](QObject* sender) { UpDateParams(sender); });
}

void TPipeForm::BuildWaveguidePage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Widget{WMaterialChoice = new MaterialChoice(MaterialChoice::Use::Waveguide, "W")},
        Spin{&CLWSpeed_PBSuperSpin, "CLWSpeed_PBSuperSpin", {"Скорость продольных", "волн в волноводе"}, MetresPerSecond, Speed, 2740},
        Radio{&CaseRadioGroup, "CaseRadioGroup", "Вариант прозвучивания",
              {"T- Поперечные волны в трубе", "L- Продольные волны в трубе"}, 0},
        Spin{&WLengthPBSuperSpin, "WLengthPBSuperSpin", {"Длина волновода", "по оси"}, Mm, Length, 10},
        Spin{&WDiametrPBSuperSpin, "WDiametrPBSuperSpin", {"Диаметр волновода"}, Mm, Length, 8},
        Spin{&WDDiametrPBSuperSpin, "WDDiametrPBSuperSpin", {"Диаметр основания"}, Mm, Length, 10},
        Spin{&WDLengthPBSuperSpin, "WDLengthPBSuperSpin", {"Толщина основания"}, Mm, Length, 2},
        Spin{&WNormalLengthPBSuperSpin, "WNormalLengthPBSuperSpin", {"Длина нормали к трубе"}, Mm, Length, 6},
        Check{&WNormalView_CheckBox, "WNormalView_CheckBox", "Показать нормаль к трубе"},
        Check{&WTauCheckBox, "WTauCheckBox", "Показать касательную к трубе"},
        Check{&WAxeView_CheckBox, "WAxeView_CheckBox", "Показать ось волновода"},
        Check{&WView_CheckBox, "WView_CheckBox", "Показать волновод"},
        Heading{"Цвет и яркость материала волновода"},
        Colour{&WColorGrid, "WColorGrid", 8, &WTrackBar, "WTrackBar", 16},
        Check{&WTextureCheckBox, "WTextureCheckBox", "Текстура волновода (использовать)"},
        TextureButton{&LoadWTextureBitBtn, "LoadWTextureBitBtn", &WtextureFileNameStaticText, "WtextureFileNameStaticText", "WTexture.jpg"},
        Opacity{&WAlfaTrackBar, "WAlfaTrackBar", OpacityLabel, 32},
    }, [this](QObject* sender) { UpDateParams(sender); });
}

void TPipeForm::BuildPiezoPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Spin{&PEPDiametrPBSuperSpin, "PEPDiametrPBSuperSpin", {"Диаметор пъзоэлемента"}, Mm, Length, 8},
        Spin{&PEPLengthPBSuperSpin, "PEPLengthPBSuperSpin", {"Толщина пъзопластины"}, Mm, {0.05, 20, 0.05, 2}, 0.4},
        Check{&PEPViewCheckBox, "PEPViewCheckBox", "Показать пъезоэлемент"},
        Heading{"Цвет и яркость материала"},
        Colour{&PEPColorGrid, "PEPColorGrid", 11, &PEPTrackBar, "PEPTrackBar", 16},
        Check{&PEPTextureViewCheckBox, "PEPTextureViewCheckBox", "Текстура покрытия (использовать)"},
        TextureButton{&BitBtn1, "BitBtn1", &PEPTextureStaticText, "PEPTextureStaticText", "PEPTexture.jpg"},
        Opacity{&PEPAlfaTrackBar, "PEPAlfaTrackBar", OpacityLabel, 64},
    }, [this](QObject* sender) { UpDateParams(sender); });
}

void TPipeForm::BuildBracketPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Radio{&ScobaRadioGroup, "ScobaRadioGroup", "Вариант скобы", {"Сзади (Z)", "Сверху (Y)"}, 0},
        Spin{&ScLengthPBSuperSpin, "ScLengthPBSuperSpin", {"Длина ушка"}, Mm, Length, 10},
        Spin{&ScWidthPBSuperSpin, "ScWidthPBSuperSpin", {"Ширина ушка"}, Mm, Length, 14},
        Check{&ScAxesViewCheckBox, "ScAxesViewCheckBox", "Показать оси скобы"},
        Check{&ScViewCheckBox, "ScViewCheckBox", "Показать СКОБУ"},
        Heading{"Цвет и яркость материала скобы"},
        Colour{&ScColorGrid, "ScColorGrid", 8, &ScTrackBar, "ScTrackBar", 16},
        Check{&ScViewTextureCheckBox, "ScViewTextureCheckBox", "Текстура скобы (использовать)"},
        TextureButton{&ScobaLoadTextureBitBtn, "ScobaLoadTextureBitBtn", &ScobaFileNameStaticText, "ScobaFileNameStaticText", "ScobaTexture.jpg"},
        Opacity{&ScAlfaTrackBar, "ScAlfaTrackBar", OpacityLabel, 32},
    }, [this](QObject* sender) { UpDateParams(sender); });
}

void TPipeForm::BuildHousingPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Radio{&UnitKindRadioGroup, "UnitKindRadioGroup", "Вариант корпуса", {"Полукруглый", "пока нет"}, 0},
        Spin{&UWidthPBSuperSpin, "UWidthPBSuperSpin", {"Ширина"}, Mm, Length, 44},
        Spin{&ULengthPBSuperSpin, "ULengthPBSuperSpin", {"Толщина"}, Mm, Length, 23},
        Spin{&UHeightPBSuperSpin, "UHeightPBSuperSpin", {"Высота"}, Mm, Length, 20},
        Spin{&UZShiftPBSuperSpin, "UZShiftPBSuperSpin", {"Сдвиг по оси Z"}, Mm, Length, 35},
        Check{&UContureViewCheckBox, "UContureViewCheckBox", "Показать контур корпуса"},
        Check{&UViewCheckBox, "UViewCheckBox", "Показать КОРПУС"},
        Heading{"Цвет и яркость материала корпуса"},
        Colour{&UColorGrid, "UColorGrid", 8, &UTrackBar, "UTrackBar", 16},
        Check{&UTextureViewCheckBox, "UTextureViewCheckBox", "Текстура корпуса (использовать)"},
        TextureButton{&LoadUnitTextureBitBtn, "LoadUnitTextureBitBtn", &UnitTextureFileNameStaticText, "UnitTextureFileNameStaticText", "UnitTexture.jpg"},
        Opacity{&UAlfaTrackBar, "UAlfaTrackBar", OpacityLabel, 10},
        Check{&LEMOViewCheckBox, "LEMOViewCheckBox", "Показать разъемы LEMO"},
        Spin{&LEMOHPBSuperSpin, "LEMOHPBSuperSpin", {"Положение от наружней", "стенки трубы"}, Mm, {-2000, 2000, 0.5, 1}, 11},
        Spin{&LEMO_2X_PBSuperSpin, "LEMO_2X_PBSuperSpin", {"Расстояние между", "разъемами"}, Mm, Length, 14},
    }, [this](QObject* sender) { UpDateParams(sender); });
}

void TPipeForm::BuildReflectorTab(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Radio{&ReflectorRadioGroup, "ReflectorRadioGroup", "Вариант отражателя",
              {"НЕТ", "Плоскодонное отверстие горизонтально", "Плоскодонное отверстие по лучу", "Цилиндр вертикально"}, 1},
        Spin{&ReflDiameterPBSuperSpin, "ReflDiameterPBSuperSpin", {"Диаметр отражателя"}, Mm, Length, 2},
        Spin{&ReflLengthPBSuperSpin, "ReflLengthPBSuperSpin", {"Длина отражателя", "по оси"}, Mm, Length, 1},
        Heading{"Цвет и яркость материала отражателя"},
        Colour{&ReflColorGrid, "ReflColorGrid", 8, &ReflTrackBar, "ReflTrackBar", 16},
        Check{&ReflTextureViewCheckBox, "ReflTextureViewCheckBox", "Текстура отражателя (использовать)"},
        TextureButton{&LoadReflTextureBitBtn, "LoadReflTextureBitBtn", &ReflTextureFileNameStaticText, "ReflTextureFileNameStaticText", "ReflTexture.jpg"},
        Opacity{&ReflAlfaTrackBar, "ReflAlfaTrackBar", OpacityLabel, 32},
    }, [this](QObject* sender) { UpDateParams(sender); });
}

void TPipeForm::UpDateParams(QObject*)
{
    Parameters& p = Params;
    if (!p.ParamsActive) return;

    p.PipeView = Checked(ViewPipeCheckBox);
    p.PipeBorderView = Checked(ViewPipeBorderCheckBox);
    p.CLPipe = SpinValue(CLPipe_PBSuperSpin);
    p.CTPipe = SpinValue(CTPipe_PBSuperSpin);
    p.PipeMaterialName = PipeMaterialChoice->MaterialName().toStdString();
    p.RPipe = SpinValue(DPipePBSuperSpin) / 2;
    p.RPipeIn = p.RPipe - SpinValue(HPipePBSuperSpin);
    p.StartPipeHi = SpinValue(StartPipeHiPBSuperSpin);
    p.StartPipeLo = SpinValue(StartPipeLoPBSuperSpin);
    p.EndPipe = SpinValue(EndPipePBSuperSpin);
    p.FiSector = SpinValue(FiSectorPBSuperSpin);
    p.PipeOutAlpha = AlphaFromTrackBar(TrackBar1->value());
    p.PipeInAlpha = AlphaFromTrackBar(TrackBar2->value());
    p.ShiftY = (p.RPipe + p.RPipeIn) / 2;  // the view follows the middle of the pipe wall
    p.PipeMaterial = Material(PipeColorGrid, PipeColorTrackBar);
    p.PipeTextureView = Checked(PipeTextureViewCheckBox);
    ShowRecommendations();

    p.ChordView = Checked(HView_CheckBox);
    p.AcoustLineView = Checked(ViewAcoustLineCheckBox);
    p.MDistance = SpinValue(M_PBSuperSpin);
    // The chord cannot be longer than the pipe is wide. Setting the control runs this update
    // once more, nested, with the clamped value; both runs leave the same result.
    const float widest = 2 * p.RPipe;
    if (ChordLengthPBSuperSpin->value() > widest) ChordLengthPBSuperSpin->setValue(widest);
    p.ChordLength = SpinValue(ChordLengthPBSuperSpin);
    p.ShiftFocus = SpinValue(ShiftFocusPBSuperSpin);
    p.AcoustLineMaterial = Material(AcoustLineColorGrid, AcoustLineTrackBar);

    p.CLWSpeed = SpinValue(CLWSpeed_PBSuperSpin);
    p.WMaterialName = WMaterialChoice->MaterialName().toStdString();
    p.SoundingCase = CaseRadioGroup->ItemIndex();
    p.WLength = SpinValue(WLengthPBSuperSpin);
    p.WDiameter = SpinValue(WDiametrPBSuperSpin);
    p.WDDiameter = SpinValue(WDDiametrPBSuperSpin);
    p.WDLength = SpinValue(WDLengthPBSuperSpin);
    p.WNormalLength = SpinValue(WNormalLengthPBSuperSpin);
    p.WNormalView = Checked(WNormalView_CheckBox);
    p.WTauView = Checked(WTauCheckBox);
    p.WAxeView = Checked(WAxeView_CheckBox);
    p.WView = Checked(WView_CheckBox);
    p.WTextureView = Checked(WTextureCheckBox);
    p.WAlpha = AlphaFromTrackBar(WAlfaTrackBar->value());
    p.WMaterial = Material(WColorGrid, WTrackBar);

    p.PEPLength = SpinValue(PEPLengthPBSuperSpin);
    p.PEPDiameter = SpinValue(PEPDiametrPBSuperSpin);
    p.PEPView = Checked(PEPViewCheckBox);
    p.PEPTextureView = Checked(PEPTextureViewCheckBox);
    p.PEPAlpha = AlphaFromTrackBar(PEPAlfaTrackBar->value());
    p.PEPMaterial = Material(PEPColorGrid, PEPTrackBar);

    p.ReflLength = SpinValue(ReflLengthPBSuperSpin);
    p.ReflDiameter = SpinValue(ReflDiameterPBSuperSpin);
    p.ReflectorKind = ReflectorRadioGroup->ItemIndex();
    p.ReflTextureView = Checked(ReflTextureViewCheckBox);
    p.ReflAlpha = AlphaFromTrackBar(ReflAlfaTrackBar->value());
    p.ReflMaterial = Material(ReflColorGrid, ReflTrackBar);

    p.ScobaKind = ScobaRadioGroup->ItemIndex();
    p.ScLength = SpinValue(ScLengthPBSuperSpin);
    p.ScWidth = SpinValue(ScWidthPBSuperSpin);
    p.ScAxesView = Checked(ScAxesViewCheckBox);
    p.ScView = Checked(ScViewCheckBox);
    p.ScTextureView = Checked(ScViewTextureCheckBox);
    p.ScAlpha = AlphaFromTrackBar(ScAlfaTrackBar->value());
    p.ScMaterial = Material(ScColorGrid, ScTrackBar);

    p.UnitKind = UnitKindRadioGroup->ItemIndex();
    p.UWidth = SpinValue(UWidthPBSuperSpin);
    p.ULength = SpinValue(ULengthPBSuperSpin);
    p.UHeight = SpinValue(UHeightPBSuperSpin);
    p.UZShift = SpinValue(UZShiftPBSuperSpin);
    p.UContureView = Checked(UContureViewCheckBox);
    p.UView = Checked(UViewCheckBox);
    p.UTextureView = Checked(UTextureViewCheckBox);
    p.UAlpha = AlphaFromTrackBar(UAlfaTrackBar->value());
    p.UMaterial = Material(UColorGrid, UTrackBar);

    p.LemoHalfGap = SpinValue(LEMO_2X_PBSuperSpin) / 2;
    p.LemoHeight = SpinValue(LEMOHPBSuperSpin) + p.RPipe;
    p.LemoView = Checked(LEMOViewCheckBox);

    CalcSoundingPath();
    emit paramsChanged();
}

void TPipeForm::ShowRecommendations()
{
    const RecommendedGeometry recommended = RecommendedChordAndShift(Params.RPipe, Params.RPipeIn);
    // A wall thicker than twice the diameter leaves no real chord through its middle.
    RecomendLabel->setText(recommended.ChordLength ? Millimetres(*recommended.ChordLength, ChordLengthPBSuperSpin)
                                                   : QStringLiteral("— мм"));
    RecommendShiftLabel->setText(Millimetres(recommended.ShiftFocus, ShiftFocusPBSuperSpin));
}

void TPipeForm::SetMaterialLibrary(MaterialLibrary* library)
{
    materials_ = library;
    const std::vector<SoundMaterial> materials = library ? library->Materials() : std::vector<SoundMaterial>{};
    PipeMaterialChoice->SetMaterials(materials);
    WMaterialChoice->SetMaterials(materials);
}

void TPipeForm::MaterialsButtonClick()
{
    if (!materials_) return;
    OpenMaterialsDialog(this, *materials_);
    SetMaterialLibrary(materials_);
}

void TPipeForm::LoadTexture(TextureRef& texture, FileNameLabel* fileName)
{
    const QString path = OpenPictureDialog(this, OpenPictureFilter());
    if (path.isEmpty()) return;
    std::string notice;
    const bool loaded = LoadTextureFile(texture, fileName, path, path, &notice);
    const QString why = QString::fromStdString(notice);
    if (!loaded) {
        ShowError(this, QStringLiteral("Не удалось загрузить текстуру из файла «%1»%2")
                            .arg(path, why.isEmpty() ? QString() : QStringLiteral(": ") + why));
    } else if (!why.isEmpty()) {
        ShowError(this, QStringLiteral("Текстура из файла «%1» загружена, но %2").arg(path, why));
    }
}

bool TPipeForm::LoadTextureFile(TextureRef& texture, FileNameLabel* fileName, const QString& path,
                                const QString& shownName, std::string* notice)
{
    TextureRef loaded;
    Device* device = device_ ? device_() : nullptr;
    if (!device || FAILED(device->CreateTextureFromFile(path.toStdString(), loaded, notice)) || !loaded) return false;
    texture = std::move(loaded);
    fileName->SetFileName(shownName);
    emit paramsChanged();
    return true;
}

void TPipeForm::LoadPipeTextureBitBtnClick() { LoadTexture(Params.PipeTexture, PipeTxtuFileNameStaticText); }
void TPipeForm::LoadWTextureBitBtnClick() { LoadTexture(Params.WTexture, WtextureFileNameStaticText); }
void TPipeForm::BitBtn1Click() { LoadTexture(Params.PEPTexture, PEPTextureStaticText); }
void TPipeForm::LoadReflTextureBitBtnClick() { LoadTexture(Params.ReflTexture, ReflTextureFileNameStaticText); }
void TPipeForm::ScobaLoadTextureBitBtnClick() { LoadTexture(Params.ScobaTexture, ScobaFileNameStaticText); }
void TPipeForm::LoadUnitTextureBitBtnClick() { LoadTexture(Params.UnitTexture, UnitTextureFileNameStaticText); }
