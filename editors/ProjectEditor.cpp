#include "ProjectEditor.h"

#include "ColorGrid.h"
#include "EditorPage.h"
#include "FileNameLabel.h"
#include "MaterialChoice.h"
#include "MaterialsDialog.h"
#include "PictureFilter.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "engine/TextureBank.h"
#include "platform/qt/NumberFormat.h"
#include "platform/qt/ProgramCaption.h"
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

#include <cmath>

namespace {

QString Mm() { return ProjectEditor::tr("мм"); }
QString MetresPerSecond() { return ProjectEditor::tr("м/c"); }
QString OpacityLabel() { return ProjectEditor::tr("Прозрачность"); }

// A value meant for `field`, rounded to the decimals the field takes: what the label shows
// and "Применить" sets are one number.
double ForField(double value, const SpinEdit* field)
{
    const double scale = std::pow(10.0, field->decimals());
    return std::round(value * scale) / scale;
}

QString Millimetres(double value, const SpinEdit* field)
{
    const int decimals = field->decimals();
    return FormatNumber(QStringLiteral("#0") + (decimals > 0 ? QStringLiteral(".") + QString(decimals, '0') : QString()) +
                            ProjectEditor::tr(" мм"),
                        value);
}

} // namespace

ProjectEditor::ProjectEditor(TextureBank* textures, QWidget* parent)
    : QWidget(parent, Qt::Dialog), textures_(textures)
{
    setWindowTitle(tr("Редактирование проекта"));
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
    BuildPipeTab(addPage(PageControl, tr("Труба"), "PipeTabSheet"));
    PageControl->addTab(PEPPageControl, tr("ПЭП"));
    BuildReflectorTab(addPage(PageControl, tr("Отражатель"), "ReflectorTabSheet"));
    BuildMainPage(addPage(PEPPageControl, tr("Основные"), "MainTabSheet"));
    BuildWaveguidePage(addPage(PEPPageControl, tr("Волновод"), "WaveguideTabSheet"));
    BuildPiezoPage(addPage(PEPPageControl, tr("ПЭП"), "PEPTabSheet"));
    BuildBracketPage(addPage(PEPPageControl, tr("Скоба"), "ScobaTabSheet"));
    BuildHousingPage(addPage(PEPPageControl, tr("Корпус"), "UnitTabSheet"));
    PageControl->setCurrentWidget(PEPPageControl);
    PEPPageControl->setCurrentIndex(1);

    PipeMaterialChoice->Attach(CLPipe_PBSuperSpin, CTPipe_PBSuperSpin);
    WMaterialChoice->Attach(CLWSpeed_PBSuperSpin, nullptr);
    inputs_.Add(Input::PipeMaterial, PipeMaterialChoice->ComboBox(), tr("Материал трубы"));
    inputs_.Add(Input::WMaterial, WMaterialChoice->ComboBox(), tr("Материал волновода"));
    for (MaterialChoice* choice : {PipeMaterialChoice, WMaterialChoice}) {
        connect(choice, &MaterialChoice::MaterialsRequested, this, &ProjectEditor::MaterialsButtonClick);
        // A speed typed after choosing a material turns the choice into "Свой материал" only
        // after the store has followed the speed: the store follows the name as well.
        connect(choice->ComboBox(), &QComboBox::currentIndexChanged, this, [this] { UpdateStore(nullptr); });
    }

    // Nothing is recommended until the store is first filled.
    ApplyChordButton->setEnabled(false);
    ApplyShiftButton->setEnabled(false);
    connect(ApplyChordButton, &QPushButton::clicked, this, &ProjectEditor::ApplyRecommendedChord);
    connect(ApplyShiftButton, &QPushButton::clicked, this, &ProjectEditor::ApplyRecommendedShift);
    connect(LoadPipeTextureBitBtn, &QPushButton::clicked, this, &ProjectEditor::LoadPipeTextureBitBtnClick);
    connect(LoadWTextureBitBtn, &QPushButton::clicked, this, &ProjectEditor::LoadWTextureBitBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &ProjectEditor::BitBtn1Click);
    connect(LoadReflTextureBitBtn, &QPushButton::clicked, this, &ProjectEditor::LoadReflTextureBitBtnClick);
    connect(ScobaLoadTextureBitBtn, &QPushButton::clicked, this, &ProjectEditor::ScobaLoadTextureBitBtnClick);
    connect(LoadUnitTextureBitBtn, &QPushButton::clicked, this, &ProjectEditor::LoadUnitTextureBitBtnClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog frame that fits every page
}

void ProjectEditor::BuildPipeTab(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Check{&ViewPipeCheckBox, Input::ViewPipe, tr("Показать трубу")},
        Widget{PipeMaterialChoice = new MaterialChoice(MaterialChoice::Use::Pipe, "Pipe")},
        Spin{&CLPipe_PBSuperSpin, Input::CLPipe, {tr("Скорость продольных"), tr("волн")}, MetresPerSecond()},
        Spin{&CTPipe_PBSuperSpin, Input::CTPipe, {tr("Скорость поперечных"), tr("волн")}, MetresPerSecond()},
        Heading{tr("Типоразмер")},
        Spin{&DPipePBSuperSpin, Input::DPipe, {tr("Диаметр трубы")}, Mm()},
        Spin{&HPipePBSuperSpin, Input::HPipe, {tr("Толщина стенки")}, Mm()},
        Heading{tr("Изображение")},
        Spin{&FiSectorPBSuperSpin, Input::FiSector, {tr("Сектор трубы")}, tr("град")},
        Spin{&StartPipeHiPBSuperSpin, Input::StartPipeHi, {tr("Отступ сверху")}, Mm()},
        Spin{&StartPipeLoPBSuperSpin, Input::StartPipeLo, {tr("Отступ снизу")}, Mm()},
        Spin{&EndPipePBSuperSpin, Input::EndPipe, {tr("Конец")}, Mm()},
        Heading{tr("Цвет и яркость материала")},
        Colour{&PipeColorGrid, Input::PipeColour, &PipeColorTrackBar, Input::PipeBrightness},
        Check{&PipeTextureViewCheckBox, Input::PipeTextureView, tr("Текстура трубы (использовать)")},
        TextureButton{&LoadPipeTextureBitBtn, "LoadPipeTextureBitBtn", &PipeTxtuFileNameStaticText, "PipeTxtuFileNameStaticText", RowOf(SceneTexture::Pipe).defaultFile},
        Check{&ViewPipeBorderCheckBox, Input::ViewPipeBorder, tr("Показать переднюю кромку")},
        Heading{tr("Наружняя поверхность")},
        Opacity{&TrackBar1, Input::PipeOutOpacity, OpacityLabel()},
        Heading{tr("Внутренняя поверхность")},
        Opacity{&TrackBar2, Input::PipeInOpacity, OpacityLabel()},
    }, inputs_, [this](QObject* sender) { UpdateStore(sender); });
}

void ProjectEditor::BuildMainPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Spin{&M_PBSuperSpin, Input::MDistance, {tr("Расстояние  M между"), tr("отражателем и хордой")}, Mm()},
        Spin{&ChordLengthPBSuperSpin, Input::ChordLength, {tr("Длина хорды")}, Mm()},
        ValueLabel{&RecomendLabel, "RecomendLabel", tr("Рекомендованное значение"), tr("XXXXX мм"), &ApplyChordButton, "ApplyChordButton"},
        Spin{&ShiftFocusPBSuperSpin, Input::ShiftFocus, {tr("Смещение фокуса"), tr("вверх-вниз"), tr("от нуля координат")}, Mm()},
        ValueLabel{&RecommendShiftLabel, "RecommendShiftLabel", tr("Рекомендованное значение"), tr("XXXXX мм"), &ApplyShiftButton, "ApplyShiftButton"},
        Check{&HView_CheckBox, Input::ChordView, tr("Показать хорду")},
        Check{&ViewAcoustLineCheckBox, Input::AcoustLineView, tr("Показать линии прозвучивания")},
        Heading{tr("Цвет и яркость линий")},
        Colour{&AcoustLineColorGrid, Input::AcoustLineColour, &AcoustLineTrackBar, Input::AcoustLineBrightness},
    }, inputs_, [this](QObject* sender) { UpdateStore(sender); });
}

void ProjectEditor::BuildWaveguidePage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Widget{WMaterialChoice = new MaterialChoice(MaterialChoice::Use::Waveguide, "W")},
        Spin{&CLWSpeed_PBSuperSpin, Input::CLWSpeed, {tr("Скорость продольных"), tr("волн в волноводе")}, MetresPerSecond()},
        Radio{&CaseRadioGroup, Input::SoundingCase, tr("Вариант прозвучивания"),
              {tr("T- Поперечные волны в трубе"), tr("L- Продольные волны в трубе")}},
        Spin{&WLengthPBSuperSpin, Input::WLength, {tr("Длина волновода"), tr("по оси")}, Mm()},
        Spin{&WDiametrPBSuperSpin, Input::WDiameter, {tr("Диаметр волновода")}, Mm()},
        Spin{&WDDiametrPBSuperSpin, Input::WDDiameter, {tr("Диаметр основания")}, Mm()},
        Spin{&WDLengthPBSuperSpin, Input::WDLength, {tr("Толщина основания")}, Mm()},
        Spin{&WNormalLengthPBSuperSpin, Input::WNormalLength, {tr("Длина нормали к трубе")}, Mm()},
        Check{&WNormalView_CheckBox, Input::WNormalView, tr("Показать нормаль к трубе")},
        Check{&WTauCheckBox, Input::WTauView, tr("Показать касательную к трубе")},
        Check{&WAxeView_CheckBox, Input::WAxeView, tr("Показать ось волновода")},
        Check{&WView_CheckBox, Input::WView, tr("Показать волновод")},
        Heading{tr("Цвет и яркость материала волновода")},
        Colour{&WColorGrid, Input::WColour, &WTrackBar, Input::WBrightness},
        Check{&WTextureCheckBox, Input::WTextureView, tr("Текстура волновода (использовать)")},
        TextureButton{&LoadWTextureBitBtn, "LoadWTextureBitBtn", &WtextureFileNameStaticText, "WtextureFileNameStaticText", RowOf(SceneTexture::W).defaultFile},
        Opacity{&WAlfaTrackBar, Input::WOpacity, OpacityLabel()},
    }, inputs_, [this](QObject* sender) { UpdateStore(sender); });
}

void ProjectEditor::BuildPiezoPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Spin{&PEPDiametrPBSuperSpin, Input::PEPDiameter, {tr("Диаметор пъзоэлемента")}, Mm()},
        Spin{&PEPLengthPBSuperSpin, Input::PEPLength, {tr("Толщина пъзопластины")}, Mm()},
        Check{&PEPViewCheckBox, Input::PEPView, tr("Показать пъезоэлемент")},
        Heading{tr("Цвет и яркость материала")},
        Colour{&PEPColorGrid, Input::PEPColour, &PEPTrackBar, Input::PEPBrightness},
        Check{&PEPTextureViewCheckBox, Input::PEPTextureView, tr("Текстура покрытия (использовать)")},
        TextureButton{&BitBtn1, "BitBtn1", &PEPTextureStaticText, "PEPTextureStaticText", RowOf(SceneTexture::PEP).defaultFile},
        Opacity{&PEPAlfaTrackBar, Input::PEPOpacity, OpacityLabel()},
    }, inputs_, [this](QObject* sender) { UpdateStore(sender); });
}

void ProjectEditor::BuildBracketPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Radio{&ScobaRadioGroup, Input::ScobaKind, tr("Вариант скобы"), {tr("Сзади (Z)"), tr("Сверху (Y)")}},
        Spin{&ScLengthPBSuperSpin, Input::ScLength, {tr("Длина ушка")}, Mm()},
        Spin{&ScWidthPBSuperSpin, Input::ScWidth, {tr("Ширина ушка")}, Mm()},
        Check{&ScAxesViewCheckBox, Input::ScAxesView, tr("Показать оси скобы")},
        Check{&ScViewCheckBox, Input::ScView, tr("Показать СКОБУ")},
        Heading{tr("Цвет и яркость материала скобы")},
        Colour{&ScColorGrid, Input::ScColour, &ScTrackBar, Input::ScBrightness},
        Check{&ScViewTextureCheckBox, Input::ScTextureView, tr("Текстура скобы (использовать)")},
        TextureButton{&ScobaLoadTextureBitBtn, "ScobaLoadTextureBitBtn", &ScobaFileNameStaticText, "ScobaFileNameStaticText", RowOf(SceneTexture::Scoba).defaultFile},
        Opacity{&ScAlfaTrackBar, Input::ScOpacity, OpacityLabel()},
    }, inputs_, [this](QObject* sender) { UpdateStore(sender); });
}

void ProjectEditor::BuildHousingPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Radio{&UnitKindRadioGroup, Input::UnitKind, tr("Вариант корпуса"), {tr("Полукруглый"), tr("пока нет")}},
        Spin{&UWidthPBSuperSpin, Input::UWidth, {tr("Ширина")}, Mm()},
        Spin{&ULengthPBSuperSpin, Input::ULength, {tr("Толщина")}, Mm()},
        Spin{&UHeightPBSuperSpin, Input::UHeight, {tr("Высота")}, Mm()},
        Spin{&UZShiftPBSuperSpin, Input::UZShift, {tr("Сдвиг по оси Z")}, Mm()},
        Check{&UContureViewCheckBox, Input::UContureView, tr("Показать контур корпуса")},
        Check{&UViewCheckBox, Input::UView, tr("Показать КОРПУС")},
        Heading{tr("Цвет и яркость материала корпуса")},
        Colour{&UColorGrid, Input::UColour, &UTrackBar, Input::UBrightness},
        Check{&UTextureViewCheckBox, Input::UTextureView, tr("Текстура корпуса (использовать)")},
        TextureButton{&LoadUnitTextureBitBtn, "LoadUnitTextureBitBtn", &UnitTextureFileNameStaticText, "UnitTextureFileNameStaticText", RowOf(SceneTexture::Unit).defaultFile},
        Opacity{&UAlfaTrackBar, Input::UOpacity, OpacityLabel()},
        Check{&LEMOViewCheckBox, Input::LemoView, tr("Показать разъемы LEMO")},
        Spin{&LEMOHPBSuperSpin, Input::LemoHeight, {tr("Положение от наружней"), tr("стенки трубы")}, Mm()},
        Spin{&LEMO_2X_PBSuperSpin, Input::LemoGap, {tr("Расстояние между"), tr("разъемами")}, Mm()},
    }, inputs_, [this](QObject* sender) { UpdateStore(sender); });
}

void ProjectEditor::BuildReflectorTab(QWidget* page)
{
    using namespace rows;
    BuildPage(page, {
        Radio{&ReflectorRadioGroup, Input::ReflectorKind, tr("Вариант отражателя"),
              {tr("НЕТ"), tr("Плоскодонное отверстие горизонтально"), tr("Плоскодонное отверстие по лучу"), tr("Цилиндр вертикально")}},
        Spin{&ReflDiameterPBSuperSpin, Input::ReflDiameter, {tr("Диаметр отражателя")}, Mm()},
        Spin{&ReflLengthPBSuperSpin, Input::ReflLength, {tr("Длина отражателя"), tr("по оси")}, Mm()},
        Heading{tr("Цвет и яркость материала отражателя")},
        Colour{&ReflColorGrid, Input::ReflColour, &ReflTrackBar, Input::ReflBrightness},
        Check{&ReflTextureViewCheckBox, Input::ReflTextureView, tr("Текстура отражателя (использовать)")},
        TextureButton{&LoadReflTextureBitBtn, "LoadReflTextureBitBtn", &ReflTextureFileNameStaticText, "ReflTextureFileNameStaticText", RowOf(SceneTexture::Refl).defaultFile},
        Opacity{&ReflAlfaTrackBar, Input::ReflOpacity, OpacityLabel()},
    }, inputs_, [this](QObject* sender) { UpdateStore(sender); });
}

void ProjectEditor::UpdateStore(QObject*)
{
    Parameters& p = Params;
    if (!p.ParamsActive) return;

    inputs_.Read(values_);
    // The chord cannot be longer than the pipe is wide; the control shows the clamped length.
    // Setting it runs this update once more, nested; both runs leave the same result.
    if (values_.Number(Input::ChordLength) > LongestChord(values_)) {
        ChordLengthPBSuperSpin->setValue(LongestChord(values_));
        values_.SetNumber(Input::ChordLength, ChordLengthPBSuperSpin->value());
    }
    DeriveProjectStore(values_, p);
    ShowRecommendations();
    emit paramsChanged();
}

ProjectInputs ProjectEditor::Inputs() const
{
    ProjectInputs values;
    inputs_.Read(values);
    return values;
}

void ProjectEditor::ShowInputs(const ProjectInputs& values)
{
    inputs_.Show(values);
    UpdateStore(nullptr);
}

void ProjectEditor::ShowRecommendations()
{
    const RecommendedGeometry recommended = RecommendedChordAndShift(Params.RPipe, Params.RPipeIn);
    // A wall thicker than twice the diameter leaves no real chord through its middle.
    recommendedChord_.reset();
    if (recommended.ChordLength) recommendedChord_ = ForField(*recommended.ChordLength, ChordLengthPBSuperSpin);
    recommendedShift_ = ForField(recommended.ShiftFocus, ShiftFocusPBSuperSpin);
    RecomendLabel->setText(recommendedChord_ ? Millimetres(*recommendedChord_, ChordLengthPBSuperSpin) : tr("— мм"));
    RecommendShiftLabel->setText(Millimetres(*recommendedShift_, ShiftFocusPBSuperSpin));
    ApplyChordButton->setEnabled(recommendedChord_.has_value());
    ApplyShiftButton->setEnabled(recommendedShift_.has_value());
}

void ProjectEditor::ApplyRecommendedChord()
{
    if (recommendedChord_) ChordLengthPBSuperSpin->setValue(*recommendedChord_);
}

void ProjectEditor::ApplyRecommendedShift()
{
    if (recommendedShift_) ShiftFocusPBSuperSpin->setValue(*recommendedShift_);
}

void ProjectEditor::SetMaterialLibrary(MaterialLibrary* library)
{
    materials_ = library;
    const std::vector<SoundMaterial> materials = library ? library->Materials() : std::vector<SoundMaterial>{};
    PipeMaterialChoice->SetMaterials(materials);
    WMaterialChoice->SetMaterials(materials);
}

void ProjectEditor::MaterialsButtonClick()
{
    if (!materials_) return;
    OpenMaterialsDialog(this, *materials_);
    SetMaterialLibrary(materials_);
}

void ProjectEditor::LoadTexture(SceneTexture texture)
{
    const QString path = OpenPictureDialog(this, OpenPictureFilter());
    if (path.isEmpty()) return;
    std::string notice;
    const bool loaded = LoadTextureFile(texture, path, &notice);
    const QString why = QString::fromStdString(notice);
    if (!loaded) {
        ShowError(this, tr("Не удалось загрузить текстуру из файла «%1»%2")
                            .arg(path, why.isEmpty() ? QString() : QStringLiteral(": ") + why));
    } else if (!why.isEmpty()) {
        ShowError(this, tr("Текстура из файла «%1» загружена, но %2").arg(path, why));
    }
}

bool ProjectEditor::LoadTextureFile(SceneTexture texture, const QString& path, std::string* notice)
{
    if (!textures_ || !textures_->Load(texture, path.toStdString(), notice)) return false;
    TextureFileLabel(texture)->SetFileName(path);
    Params.TextureFiles[IndexOf(texture)] = path.toStdString();
    emit paramsChanged();
    return true;
}

void ProjectEditor::LoadDefaultTexture(SceneTexture texture, const QString& folder)
{
    if (textures_) textures_->LoadDefault(texture, folder.toStdString());
    TextureFileLabel(texture)->SetFileName(RowOf(texture).defaultFile);
    Params.TextureFiles[IndexOf(texture)].clear();
    emit paramsChanged();
}

QPushButton* ProjectEditor::TextureLoadButton(SceneTexture texture) const
{
    QPushButton* const buttons[] = {LoadPipeTextureBitBtn, LoadWTextureBitBtn,     BitBtn1,
                                    LoadReflTextureBitBtn, ScobaLoadTextureBitBtn, LoadUnitTextureBitBtn};
    static_assert(std::size(buttons) == SceneTextureCount);
    return buttons[IndexOf(texture)];
}

FileNameLabel* ProjectEditor::TextureFileLabel(SceneTexture texture) const
{
    FileNameLabel* const labels[] = {PipeTxtuFileNameStaticText,    WtextureFileNameStaticText,
                                     PEPTextureStaticText,          ReflTextureFileNameStaticText,
                                     ScobaFileNameStaticText,       UnitTextureFileNameStaticText};
    static_assert(std::size(labels) == SceneTextureCount);
    return labels[IndexOf(texture)];
}

void ProjectEditor::LoadPipeTextureBitBtnClick() { LoadTexture(SceneTexture::Pipe); }
void ProjectEditor::LoadWTextureBitBtnClick() { LoadTexture(SceneTexture::W); }
void ProjectEditor::BitBtn1Click() { LoadTexture(SceneTexture::PEP); }
void ProjectEditor::LoadReflTextureBitBtnClick() { LoadTexture(SceneTexture::Refl); }
void ProjectEditor::ScobaLoadTextureBitBtnClick() { LoadTexture(SceneTexture::Scoba); }
void ProjectEditor::LoadUnitTextureBitBtnClick() { LoadTexture(SceneTexture::Unit); }
