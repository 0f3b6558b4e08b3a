#include "ProjectEditor.h"

#include "ColorGrid.h"
#include "DesignSolverDialog.h"
#include "EditorPage.h"
#include "FileNameLabel.h"
#include "MaterialChoice.h"
#include "MaterialsDialog.h"
#include "PictureFilter.h"
#include "PipeSizeChoice.h"
#include "RadioGroup.h"
#include "SpinEdit.h"

#include "engine/ProjectTextures.h"
#include "engine/TextureBank.h"
#include "files/OutsideText.h"
#include "model/Params.h"
#include "model/SoundingPath.h"
#include "platform/qt/NumberFormat.h"
#include "project/AppSettings.h"
#include "project/InputCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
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
    return FormatNumber(QStringLiteral("#0") +
                            (decimals > 0 ? QStringLiteral(".") + QString(decimals, '0') : QString()) +
                            ProjectEditor::tr(" мм"),
                        value);
}

QString ExactMillimetres(double value)
{
    return ProjectEditor::tr("Точное значение: %1")
        .arg(FormatNumber(QStringLiteral("#0.0000") + ProjectEditor::tr(" мм"), value));
}

}  // namespace

ProjectEditor::ProjectEditor(TextureBank* textures, QWidget* parent)
    : InputEditor(InputSection::Project, parent), textures_(textures)
{
    setWindowTitle(tr("Редактирование проекта"));
    OpenPictureDialog = [](QWidget* owner, const QString& filter) {
        const QString folderKey = QStringLiteral("texture");
        const QString file = QFileDialog::getOpenFileName(owner, QString(), AppSettings::LastFolder(folderKey), filter);
        if (!file.isEmpty()) AppSettings::RememberFolderOf(folderKey, file);
        return file;
    };
    Messages = std::make_shared<MessageBoxes>(this);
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
    BuildTolerancesTab(addPage(PageControl, tr("Допуски"), "TolerancesTabSheet"));
    BuildDocumentTab(addPage(PageControl, tr("Документ"), "DocumentTabSheet"));
    BuildMainPage(addPage(PEPPageControl, tr("Основные"), "MainTabSheet"));
    BuildWaveguidePage(addPage(PEPPageControl, tr("Волновод"), "WaveguideTabSheet"));
    BuildPiezoPage(addPage(PEPPageControl, tr("ПЭП"), "PEPTabSheet"));
    BuildBracketPage(addPage(PEPPageControl, tr("Скоба"), "ScobaTabSheet"));
    BuildHousingPage(addPage(PEPPageControl, tr("Корпус"), "UnitTabSheet"));
    BuildAcousticsPage(addPage(PEPPageControl, tr("Акустика"), "AcousticsTabSheet"));
    PageControl->setCurrentWidget(PEPPageControl);
    PEPPageControl->setCurrentIndex(1);

    PipeMaterialChoice->Attach(SpinOf(Input::CLPipe), SpinOf(Input::CTPipe));
    WMaterialChoice->Attach(SpinOf(Input::CLWSpeed), nullptr);
    PipeMaterialChoice->AttachCoefficients(SpinOf(Input::CLPipePerKelvin), SpinOf(Input::CTPipePerKelvin));
    WMaterialChoice->AttachCoefficients(SpinOf(Input::CLWSpeedPerKelvin), nullptr);
    PipeMaterialChoice->AttachFigures(nullptr, SpinOf(Input::PipeDensity), SpinOf(Input::PipeAttenuation));
    WMaterialChoice->AttachFigures(SpinOf(Input::CTWSpeed), SpinOf(Input::WDensity), SpinOf(Input::WAttenuation));
    inputs_.Add(Input::PipeMaterial, PipeMaterialChoice->ComboBox(), tr("Материал трубы"));
    inputs_.Add(Input::WMaterial, WMaterialChoice->ComboBox(), tr("Материал волновода"));
    PipeSizeChoiceBox->Attach(SpinOf(Input::DPipe), SpinOf(Input::HPipe));
    inputs_.Add(Input::PipeSize, PipeSizeChoiceBox, tr("Типоразмер"));
    // A diameter typed after choosing a size turns it into "Свой размер" in the same step.
    connect(PipeSizeChoiceBox, &PipeSizeChoice::SizeChanged, this, [this] { Edited(PipeSizeChoiceBox); });
    for (MaterialChoice* choice : {PipeMaterialChoice, WMaterialChoice}) {
        connect(choice, &MaterialChoice::MaterialsRequested, this, &ProjectEditor::MaterialsButtonClick);
        // A speed typed after choosing a material turns the choice into "Свой материал" only
        // after the store has followed the speed: the store follows the name as well.
        connect(choice->ComboBox(), &QComboBox::currentIndexChanged, this,
                [this, choice] { Edited(choice->ComboBox()); });
    }

    // The second housing is not drawn yet: it cannot be chosen (a project that holds it still
    // shows it).
    Control<RadioGroup>(Input::UnitKind)->DisableItem(1, tr("Этот вариант корпуса пока не готов"));

    // Where the picture depends on a field, its tooltip says which part it moves.
    const std::pair<Input, QString> moves[] = {
        {Input::DPipe, tr("Меняет трубу и всё, что стоит на ней")},
        {Input::HPipe, tr("Меняет внутреннюю поверхность трубы и рекомендованные хорду и фокус")},
        {Input::ChordLength, tr("Двигает концы хорды, путь звука и оба волновода")},
        {Input::MDistance, tr("Двигает отражатель вдоль оси трубы относительно хорды")},
        {Input::ShiftFocus, tr("Двигает фокус вверх-вниз, а с ним путь звука и волноводы")},
        {Input::CLPipe, tr("Меняет угол преломления, а с ним наклон волноводов")},
        {Input::CTPipe, tr("Меняет угол преломления, а с ним наклон волноводов")},
        {Input::CLWSpeed, tr("Меняет угол падения, а с ним наклон волноводов")},
        {Input::WLength, tr("Двигает основание и ПЭП вдоль оси волновода")},
    };
    for (const auto& [input, text] : moves)
        if (SpinEdit* spin = SpinOf(input)) spin->setToolTip(spin->toolTip() + '\n' + text);

    // Nothing is recommended until the store is first filled.
    ApplyChordButton->setEnabled(false);
    ApplyShiftButton->setEnabled(false);
    connect(ApplyChordButton, &QPushButton::clicked, this, &ProjectEditor::ApplyRecommendedChord);
    connect(ApplyShiftButton, &QPushButton::clicked, this, &ProjectEditor::ApplyRecommendedShift);
    for (const SceneTextureRow& row : SceneTextureRows)
        connect(TextureLoadButton(row.id), &QPushButton::clicked, this,
                [this, texture = row.id] { LoadTexture(texture); });

    designDialog_ = new DesignSolverDialog(this);
    designDialog_->setWindowFlag(Qt::Window);
    BuildDesignLimits(designDialog_->LimitsPage());
    DesignSolverButton->setToolTip(tr("Хорда, M и фокус, при которых эхо попадает на отражатель в самом широком "
                                      "диапазоне, с учётом всех проверок"));
    connect(DesignSolverButton, &QPushButton::clicked, this, [this] {
        if (ShowDesignSolver)
            ShowDesignSolver();
        else
            OpenDesignSolver();
    });
    connect(designDialog_, &DesignSolverDialog::applyRequested, this, &ProjectEditor::ApplyDesign);
    connect(designDialog_, &DesignSolverDialog::shown, this, [this] { designDialog_->Search(Params); });
    connect(this, &InputEditor::paramsChanged, this, [this] {
        if (designDialog_->isVisible()) designDialog_->Search(Params);
    });

    HoldPages(PageControl);
}

void ProjectEditor::BuildPipeTab(QWidget* page)
{
    using namespace rows;
    BuildPage(page,
              {
                  Check{Input::ViewPipe, tr("Показать трубу")},
                  Widget{PipeMaterialChoice = new MaterialChoice(MaterialChoice::Use::Pipe, "Pipe")},
                  Spin{Input::CLPipe, {tr("Скорость продольных"), tr("волн")}, MetresPerSecond()},
                  Spin{Input::CTPipe, {tr("Скорость поперечных"), tr("волн")}, MetresPerSecond()},
                  Heading{tr("Типоразмер")},
                  Widget{PipeSizeChoiceBox = new PipeSizeChoice},
                  Spin{Input::DPipe, {tr("Диаметр трубы")}, Mm()},
                  Spin{Input::HPipe, {tr("Толщина стенки")}, Mm()},
                  Heading{tr("Изображение")},
                  Spin{Input::FiSector, {tr("Сектор трубы")}, tr("°")},
                  Spin{Input::StartPipeHi, {tr("Отступ сверху")}, Mm()},
                  Spin{Input::StartPipeLo, {tr("Отступ снизу")}, Mm()},
                  Spin{Input::EndPipe, {tr("Конец")}, Mm()},
                  Heading{tr("Цвет и яркость материала")},
                  Colour{Input::PipeColour, Input::PipeBrightness},
                  Check{Input::PipeTextureView, tr("Текстура трубы (использовать)")},
                  TextureButton{&textureButtons_[IndexOf(SceneTexture::Pipe)], "LoadPipeTextureBitBtn",
                                &textureLabels_[IndexOf(SceneTexture::Pipe)], "PipeTxtuFileNameStaticText",
                                RowOf(SceneTexture::Pipe).defaultFile},
                  Check{Input::ViewPipeBorder, tr("Показать переднюю кромку")},
                  Heading{tr("Наружная поверхность")},
                  Opacity{Input::PipeOutOpacity, OpacityLabel()},
                  Heading{tr("Внутренняя поверхность")},
                  Opacity{Input::PipeInOpacity, OpacityLabel()},
              },
              inputs_, EditHandler());
}

void ProjectEditor::BuildMainPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page,
              {
                  Spin{Input::MDistance, {tr("Расстояние M между"), tr("отражателем и хордой")}, Mm()},
                  Spin{Input::ChordLength, {tr("Длина хорды")}, Mm()},
                  Note{&ChordLimitLabel, "ChordLimitLabel"},
                  ValueLabel{&RecomendLabel, "RecomendLabel", tr("Рекомендованное значение"), tr("XXXXX мм"),
                             &ApplyChordButton, "ApplyChordButton"},
                  Spin{Input::ShiftFocus, {tr("Смещение фокуса"), tr("вверх-вниз"), tr("от нуля координат")}, Mm()},
                  ValueLabel{&RecommendShiftLabel, "RecommendShiftLabel", tr("Рекомендованное значение"),
                             tr("XXXXX мм"), &ApplyShiftButton, "ApplyShiftButton"},
                  Button{&DesignSolverButton, "DesignSolverButton", tr("Подобрать..."), false},
                  Check{Input::ChordView, tr("Показать хорду")},
                  Check{Input::AcoustLineView, tr("Показать линии прозвучивания")},
                  Heading{tr("Цвет и яркость линий")},
                  Colour{Input::AcoustLineColour, Input::AcoustLineBrightness},
              },
              inputs_, EditHandler());
}

void ProjectEditor::BuildWaveguidePage(QWidget* page)
{
    using namespace rows;
    BuildPage(page,
              {
                  Widget{WMaterialChoice = new MaterialChoice(MaterialChoice::Use::Waveguide, "W")},
                  Spin{Input::CLWSpeed, {tr("Скорость продольных"), tr("волн в волноводе")}, MetresPerSecond()},
                  Radio{Input::SoundingCase,
                        tr("Вариант прозвучивания"),
                        {tr("T- Поперечные волны в трубе"), tr("L- Продольные волны в трубе")}},
                  Spin{Input::WLength, {tr("Длина волновода"), tr("по оси")}, Mm()},
                  Spin{Input::WDiameter, {tr("Диаметр волновода")}, Mm()},
                  Spin{Input::WDDiameter, {tr("Диаметр основания")}, Mm()},
                  Spin{Input::WDLength, {tr("Толщина основания")}, Mm()},
                  Spin{Input::WNormalLength, {tr("Длина нормали к трубе")}, Mm()},
                  Check{Input::WNormalView, tr("Показать нормаль к трубе")},
                  Check{Input::WTauView, tr("Показать касательную к трубе")},
                  Check{Input::WAxeView, tr("Показать ось волновода")},
                  Check{Input::WView, tr("Показать волновод")},
                  Heading{tr("Цвет и яркость материала волновода")},
                  Colour{Input::WColour, Input::WBrightness},
                  Check{Input::WTextureView, tr("Текстура волновода (использовать)")},
                  TextureButton{&textureButtons_[IndexOf(SceneTexture::W)], "LoadWTextureBitBtn",
                                &textureLabels_[IndexOf(SceneTexture::W)], "WtextureFileNameStaticText",
                                RowOf(SceneTexture::W).defaultFile},
                  Opacity{Input::WOpacity, OpacityLabel()},
              },
              inputs_, EditHandler());
}

void ProjectEditor::BuildPiezoPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page,
              {
                  Spin{Input::PEPDiameter, {tr("Диаметр пьезоэлемента")}, Mm()},
                  Spin{Input::PEPLength, {tr("Толщина пьезопластины")}, Mm()},
                  Check{Input::PEPView, tr("Показать пьезоэлемент")},
                  Heading{tr("Цвет и яркость материала")},
                  Colour{Input::PEPColour, Input::PEPBrightness},
                  Check{Input::PEPTextureView, tr("Текстура покрытия (использовать)")},
                  TextureButton{&textureButtons_[IndexOf(SceneTexture::PEP)], "BitBtn1",
                                &textureLabels_[IndexOf(SceneTexture::PEP)], "PEPTextureStaticText",
                                RowOf(SceneTexture::PEP).defaultFile},
                  Opacity{Input::PEPOpacity, OpacityLabel()},
              },
              inputs_, EditHandler());
}

void ProjectEditor::BuildBracketPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page,
              {
                  Radio{Input::ScobaKind, tr("Вариант скобы"), {tr("Сзади (Z)"), tr("Сверху (Y)")}},
                  Spin{Input::ScLength, {tr("Длина ушка")}, Mm()},
                  Spin{Input::ScWidth, {tr("Ширина ушка")}, Mm()},
                  Check{Input::ScAxesView, tr("Показать оси скобы")},
                  Check{Input::ScView, tr("Показать скобу")},
                  Heading{tr("Цвет и яркость материала скобы")},
                  Colour{Input::ScColour, Input::ScBrightness},
                  Check{Input::ScTextureView, tr("Текстура скобы (использовать)")},
                  TextureButton{&textureButtons_[IndexOf(SceneTexture::Scoba)], "ScobaLoadTextureBitBtn",
                                &textureLabels_[IndexOf(SceneTexture::Scoba)], "ScobaFileNameStaticText",
                                RowOf(SceneTexture::Scoba).defaultFile},
                  Opacity{Input::ScOpacity, OpacityLabel()},
              },
              inputs_, EditHandler());
}

void ProjectEditor::BuildAcousticsPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page,
              {
                  Spin{Input::Frequency, {tr("Рабочая частота")}, tr("МГц")},
                  Heading{tr("Волновод")},
                  Spin{Input::CTWSpeed, {tr("Скорость поперечных"), tr("волн в волноводе")}, MetresPerSecond()},
                  Spin{Input::WDensity, {tr("Плотность")}, tr("кг/м³")},
                  Spin{Input::WAttenuation, {tr("Затухание на 1 МГц"), tr("(0 — не известно)")}, tr("дБ/мм")},
                  Heading{tr("Труба")},
                  Spin{Input::PipeDensity, {tr("Плотность")}, tr("кг/м³")},
                  Spin{Input::PipeAttenuation, {tr("Затухание на 1 МГц"), tr("(0 — не известно)")}, tr("дБ/мм")},
              },
              inputs_, EditHandler());
}

void ProjectEditor::BuildHousingPage(QWidget* page)
{
    using namespace rows;
    BuildPage(page,
              {
                  Radio{Input::UnitKind, tr("Вариант корпуса"), {tr("Полукруглый"), tr("пока нет")}},
                  Spin{Input::UWidth, {tr("Ширина")}, Mm()},
                  Spin{Input::ULength, {tr("Толщина")}, Mm()},
                  Spin{Input::UHeight, {tr("Высота")}, Mm()},
                  Spin{Input::UZShift, {tr("Сдвиг по оси Z")}, Mm()},
                  Check{Input::UContureView, tr("Показать контур корпуса")},
                  Check{Input::UView, tr("Показать корпус")},
                  Heading{tr("Цвет и яркость материала корпуса")},
                  Colour{Input::UColour, Input::UBrightness},
                  Check{Input::UTextureView, tr("Текстура корпуса (использовать)")},
                  TextureButton{&textureButtons_[IndexOf(SceneTexture::Unit)], "LoadUnitTextureBitBtn",
                                &textureLabels_[IndexOf(SceneTexture::Unit)], "UnitTextureFileNameStaticText",
                                RowOf(SceneTexture::Unit).defaultFile},
                  Opacity{Input::UOpacity, OpacityLabel()},
                  Check{Input::LemoView, tr("Показать разъёмы LEMO")},
                  Spin{Input::LemoHeight, {tr("Положение от наружной"), tr("стенки трубы")}, Mm()},
                  Spin{Input::LemoGap, {tr("Расстояние между"), tr("разъёмами")}, Mm()},
              },
              inputs_, EditHandler());
}

void ProjectEditor::BuildReflectorTab(QWidget* page)
{
    using namespace rows;
    BuildPage(page,
              {
                  Radio{Input::ReflectorKind,
                        tr("Вариант отражателя"),
                        {tr("Нет"), tr("Плоскодонное отверстие горизонтально"), tr("Плоскодонное отверстие по лучу"),
                         tr("Цилиндр вертикально")}},
                  Spin{Input::ReflDiameter, {tr("Диаметр отражателя")}, Mm()},
                  Spin{Input::ReflLength, {tr("Длина отражателя"), tr("по оси")}, Mm()},
                  Heading{tr("Цвет и яркость материала отражателя")},
                  Colour{Input::ReflColour, Input::ReflBrightness},
                  Check{Input::ReflTextureView, tr("Текстура отражателя (использовать)")},
                  TextureButton{&textureButtons_[IndexOf(SceneTexture::Refl)], "LoadReflTextureBitBtn",
                                &textureLabels_[IndexOf(SceneTexture::Refl)], "ReflTextureFileNameStaticText",
                                RowOf(SceneTexture::Refl).defaultFile},
                  Opacity{Input::ReflOpacity, OpacityLabel()},
              },
              inputs_, EditHandler());
}

void ProjectEditor::BuildTolerancesTab(QWidget* page)
{
    using namespace rows;
    const QString noData = tr("нет данных");
    const QString perKelvin = tr("м/с/К");
    BuildPage(page,
              {
                  Heading{tr("Температура")},
                  Spin{Input::DesignTemperature, {tr("Расчётная (скорости"), tr("заданы при ней)")}, tr("°C")},
                  Spin{Input::TemperatureMin, {tr("Рабочая: от")}, tr("°C")},
                  Spin{Input::TemperatureMax, {tr("до")}, tr("°C")},
                  Heading{tr("Изменение скоростей на кельвин")},
                  Spin{Input::CLPipePerKelvin, {tr("Труба, продольные")}, perKelvin, noData},
                  Spin{Input::CTPipePerKelvin, {tr("Труба, поперечные")}, perKelvin, noData},
                  Spin{Input::CLWSpeedPerKelvin, {tr("Волновод")}, perKelvin, noData},
                  Heading{tr("Допуски изготовления, ±")},
                  Spin{Input::ToleranceRodAngle, {tr("Угол среза волновода")}, tr("°")},
                  Spin{Input::ToleranceChordEnd, {tr("Конец хорды"), tr("по поверхности")}, Mm()},
                  Spin{Input::ToleranceM, {tr("Расстояние M")}, Mm()},
                  Spin{Input::ToleranceHole, {tr("Положение отверстия")}, Mm()},
                  Spin{Input::ToleranceWall, {tr("Толщина стенки")}, Mm()},
                  Spin{Input::ToleranceSpeedPercent, {tr("Разброс скоростей"), tr("в партии")}, tr("%")},
                  Heading{tr("Оценка")},
                  Spin{Input::AllowedMiss, {tr("Допустимый промах")}, Mm(), tr("½ диаметра отражателя")},
                  Radio{Input::ToleranceDistribution,
                        tr("Распределение отклонений"),
                        {tr("равномерное в пределах допуска"), tr("нормальное, допуск = 3σ")}},
              },
              inputs_, EditHandler());
}

void ProjectEditor::BuildDocumentTab(QWidget* page)
{
    auto* form = new QFormLayout(page);
    form->addRow(new QLabel(tr("Поля основной надписи чертежа и отчёта")));
    std::size_t line = 0;
    for (const DocumentField& field : DocumentFields) {
        QWidget* edit = nullptr;
        if (std::string_view(field.key) == "notes") {
            notesEdit_ = new QPlainTextEdit;
            notesEdit_->setTabChangesFocus(true);
            notesEdit_->setMinimumHeight(80);
            connect(notesEdit_, &QPlainTextEdit::textChanged, this, &ProjectEditor::ReadDocument);
            edit = notesEdit_;
        } else {
            auto* lineEdit = new QLineEdit;
            lineEdit->setMaxLength(MaxOutsideTextLength);
            connect(lineEdit, &QLineEdit::textEdited, this, &ProjectEditor::ReadDocument);
            documentLines_[line++] = lineEdit;
            edit = lineEdit;
        }
        edit->setObjectName(QStringLiteral("Document_") + QLatin1String(field.key));
        form->addRow(DocumentCaption(field.key), edit);
    }
}

QLineEdit* ProjectEditor::DocumentLine(std::string_view key) const
{
    std::size_t line = 0;
    for (const DocumentField& field : DocumentFields) {
        if (std::string_view(field.key) == "notes") continue;
        if (key == field.key) return documentLines_[line];
        ++line;
    }
    return nullptr;
}

void ProjectEditor::ShowDocument()
{
    const ProjectDocument& document = values_.Document();
    showingDocument_ = true;
    for (const DocumentField& field : DocumentFields) {
        const QString text = QString::fromStdString(document.*field.text);
        if (QLineEdit* line = DocumentLine(field.key); line && line->text() != text) line->setText(text);
        if (std::string_view(field.key) == "notes" && notesEdit_->toPlainText() != text) notesEdit_->setPlainText(text);
    }
    showingDocument_ = false;
}

void ProjectEditor::ReadDocument()
{
    if (showingDocument_) return;
    ProjectDocument document;
    for (const DocumentField& field : DocumentFields) {
        QString text =
            std::string_view(field.key) == "notes" ? notesEdit_->toPlainText() : DocumentLine(field.key)->text();
        CutOutsideText(text);
        document.*field.text = text.toStdString();
    }
    if (document == values_.Document()) return;
    values_.SetDocument(std::move(document));
    emit documentEdited();
}

void ProjectEditor::Edited(QObject* sender)
{
    // Shown inputs (no sender) bring their document along.
    if (!sender) ShowDocument();
    ReadEdited(sender);
    ShowChordLimit();
    UpdateStore();
}

void ProjectEditor::ShowChordLimit()
{
    // The chord cannot be longer than the pipe is wide. The entered chord stays in its field
    // (and in the project) and comes back as soon as the pipe is wide enough; meanwhile the
    // calculation takes the pipe's diameter, and the note says so.
    const double longest = LongestChord(values_);
    const bool limited = values_.Number(Input::ChordLength) > longest;
    if (limited) ChordLimitLabel->setText(tr("ограничена диаметром трубы: %1 мм").arg(QLocale().toString(longest)));
    ChordLimitLabel->setVisible(limited);
    ChordLimitLabel->setToolTip(limited ? tr("В расчёте и на картинке хорда равна диаметру трубы; введённая "
                                             "длина вернётся, как только труба станет шире")
                                        : QString());
}

void ProjectEditor::DeriveStore()
{
    // The wall's limit follows the diameter: no thicker than the radius (a wall of the radius is
    // the path's fault "no bore"). A thicker wall a project brings is kept and shown, not cut.
    if (SpinEdit* wall = SpinOf(Input::HPipe))
        wall->setMaximum(std::max(values_.Number(Input::DPipe) / 2, values_.Number(Input::HPipe)));
    DeriveProjectStore(values_, Params);
    ShowRecommendations();
}

SpinEdit* ProjectEditor::SpinOf(Input input) const { return Control<SpinEdit>(input); }

MaterialChoice* ProjectEditor::Choice(Input material) const
{
    return material == Input::PipeMaterial ? PipeMaterialChoice
        : material == Input::WMaterial     ? WMaterialChoice
                                           : nullptr;
}

void ProjectEditor::ShowRecommendations()
{
    const RecommendedGeometry recommended = RecommendedChordAndShift(Params.RPipe, Params.RPipeIn);
    // A wall thicker than twice the diameter leaves no real chord through its middle.
    recommendedChord_.reset();
    if (recommended.ChordLength) recommendedChord_ = ForField(*recommended.ChordLength, SpinOf(Input::ChordLength));
    recommendedShift_ = ForField(recommended.ShiftFocus, SpinOf(Input::ShiftFocus));
    RecomendLabel->setText(recommendedChord_ ? Millimetres(*recommendedChord_, SpinOf(Input::ChordLength))
                                             : tr("— мм"));
    RecommendShiftLabel->setText(Millimetres(*recommendedShift_, SpinOf(Input::ShiftFocus)));
    // The label shows what "Применить" sets; the tooltip the value itself.
    RecomendLabel->setToolTip(recommended.ChordLength ? ExactMillimetres(*recommended.ChordLength) : QString());
    RecommendShiftLabel->setToolTip(ExactMillimetres(recommended.ShiftFocus));
    ApplyChordButton->setEnabled(recommendedChord_.has_value());
    ApplyShiftButton->setEnabled(recommendedShift_.has_value());
}

void ProjectEditor::BuildDesignLimits(QWidget* page)
{
    using namespace rows;
    BuildPage(page,
              {
                  Spin{Input::DesignMMin, {tr("M от")}, Mm()},
                  Spin{Input::DesignMMax, {tr("M до")}, Mm(), tr("диаметр трубы")},
                  Spin{Input::DesignIncidenceMin, {tr("Угол падения I от")}, tr("°")},
                  Spin{Input::DesignIncidenceMax, {tr("Угол падения I до")}, tr("°")},
                  Spin{Input::DesignMinMargin, {tr("Наименьший запас")}, tr("%"), tr("любой")},
              },
              inputs_, EditHandler());
    SpinOf(Input::DesignMinMargin)
        ->setToolTip(SpinOf(Input::DesignMinMargin)->toolTip() + '\n' +
                     tr("На сколько процентов может вырасти скорость в трубе или упасть скорость в волноводе, "
                        "прежде чем нужная волна пропадёт"));
}

void ProjectEditor::OpenDesignSolver()
{
    // Coming on screen searches; a dialog already shown searches again, as asked.
    if (designDialog_->isVisible()) designDialog_->Search(Params);
    designDialog_->show();
    designDialog_->raise();
    designDialog_->activateWindow();
}

void ProjectEditor::ApplyDesign(const DesignPoint& design)
{
    SpinOf(Input::ChordLength)->setValue(design.ChordLength);
    SpinOf(Input::MDistance)->setValue(design.MDistance);
    SpinOf(Input::ShiftFocus)->setValue(design.ShiftFocus);
}

void ProjectEditor::ApplyRecommendedChord()
{
    if (recommendedChord_) SpinOf(Input::ChordLength)->setValue(*recommendedChord_);
}

void ProjectEditor::ApplyRecommendedShift()
{
    if (recommendedShift_) SpinOf(Input::ShiftFocus)->setValue(*recommendedShift_);
}

void ProjectEditor::SetMaterialLibrary(MaterialLibrary* library)
{
    materials_ = library;
    const std::vector<SoundMaterial> materials = library ? library->Materials() : std::vector<SoundMaterial>{};
    PipeMaterialChoice->SetMaterials(materials);
    WMaterialChoice->SetMaterials(materials);
}

void ProjectEditor::SetPipeLibrary(const PipeLibrary* library)
{
    pipes_ = library;
    PipeSizeChoiceBox->SetLibrary(library);
    // A size the new tables lack is "Свой размер" in the inputs too.
    if (PipeSizeChoiceBox->SizeName().toStdString() != values_.Text(Input::PipeSize)) Edited(PipeSizeChoiceBox);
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
        Messages->Error(tr("Не удалось загрузить текстуру из файла «%1»%2")
                            .arg(path, why.isEmpty() ? QString() : QStringLiteral(": ") + why));
    } else if (!why.isEmpty()) {
        Messages->Error(tr("Текстура из файла «%1» загружена, но %2").arg(path, why));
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

void ProjectEditor::LoadProjectTextures(const QMap<QString, QString>& textures, const QString& defaultFolder,
                                        QStringList& notes)
{
    // With no bank every file is refused, as by a device that cannot load it.
    TextureBank none{nullptr};
    ::LoadProjectTextures(textures_ ? *textures_ : none, textures, defaultFolder, Params, notes);
    bool shown = false;
    for (const SceneTextureRow& row : SceneTextureRows) {
        if (!textures.contains(row.key)) continue;
        const std::string& file = Params.TextureFiles[IndexOf(row.id)];
        TextureFileLabel(row.id)->SetFileName(file.empty() ? QString(row.defaultFile) : QString::fromStdString(file));
        shown = true;
    }
    if (shown) emit paramsChanged();
}

QPushButton* ProjectEditor::TextureLoadButton(SceneTexture texture) const { return textureButtons_[IndexOf(texture)]; }

FileNameLabel* ProjectEditor::TextureFileLabel(SceneTexture texture) const { return textureLabels_[IndexOf(texture)]; }
