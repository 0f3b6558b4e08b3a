#include "InputCaptions.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {

struct CaptionRow {
    Input input;
    const char* caption;
};

// clang-format off
constexpr CaptionRow Captions[] = {
    {Input::ViewPipe, QT_TRANSLATE_NOOP("InputCaptions", "Показать трубу")},
    {Input::PipeMaterial, QT_TRANSLATE_NOOP("InputCaptions", "Материал трубы")},
    {Input::CLPipe, QT_TRANSLATE_NOOP("InputCaptions", "Скорость продольных волн")},
    {Input::CTPipe, QT_TRANSLATE_NOOP("InputCaptions", "Скорость поперечных волн")},
    {Input::PipeSize, QT_TRANSLATE_NOOP("InputCaptions", "Типоразмер")},
    {Input::DPipe, QT_TRANSLATE_NOOP("InputCaptions", "Диаметр трубы")},
    {Input::HPipe, QT_TRANSLATE_NOOP("InputCaptions", "Толщина стенки")},
    {Input::FiSector, QT_TRANSLATE_NOOP("InputCaptions", "Сектор трубы")},
    {Input::StartPipeHi, QT_TRANSLATE_NOOP("InputCaptions", "Отступ сверху")},
    {Input::StartPipeLo, QT_TRANSLATE_NOOP("InputCaptions", "Отступ снизу")},
    {Input::EndPipe, QT_TRANSLATE_NOOP("InputCaptions", "Конец")},
    {Input::PipeColour, QT_TRANSLATE_NOOP("InputCaptions", "Цвет (Труба)")},
    {Input::PipeBrightness, QT_TRANSLATE_NOOP("InputCaptions", "Яркость (Труба)")},
    {Input::PipeTextureView, QT_TRANSLATE_NOOP("InputCaptions", "Текстура трубы (использовать)")},
    {Input::ViewPipeBorder, QT_TRANSLATE_NOOP("InputCaptions", "Показать переднюю кромку")},
    {Input::PipeOutOpacity, QT_TRANSLATE_NOOP("InputCaptions", "Прозрачность (Наружная поверхность)")},
    {Input::PipeInOpacity, QT_TRANSLATE_NOOP("InputCaptions", "Прозрачность (Внутренняя поверхность)")},
    {Input::MDistance, QT_TRANSLATE_NOOP("InputCaptions", "Расстояние M между отражателем и хордой")},
    {Input::ChordLength, QT_TRANSLATE_NOOP("InputCaptions", "Длина хорды")},
    {Input::ShiftFocus, QT_TRANSLATE_NOOP("InputCaptions", "Смещение фокуса вверх-вниз от нуля координат")},
    {Input::ChordView, QT_TRANSLATE_NOOP("InputCaptions", "Показать хорду")},
    {Input::AcoustLineView, QT_TRANSLATE_NOOP("InputCaptions", "Показать линии прозвучивания")},
    {Input::AcoustLineColour, QT_TRANSLATE_NOOP("InputCaptions", "Цвет (Основные)")},
    {Input::AcoustLineBrightness, QT_TRANSLATE_NOOP("InputCaptions", "Яркость (Основные)")},
    {Input::WMaterial, QT_TRANSLATE_NOOP("InputCaptions", "Материал волновода")},
    {Input::CLWSpeed, QT_TRANSLATE_NOOP("InputCaptions", "Скорость продольных волн в волноводе")},
    {Input::SoundingCase, QT_TRANSLATE_NOOP("InputCaptions", "Вариант прозвучивания")},
    {Input::WLength, QT_TRANSLATE_NOOP("InputCaptions", "Длина волновода по оси")},
    {Input::WDiameter, QT_TRANSLATE_NOOP("InputCaptions", "Диаметр волновода")},
    {Input::WDDiameter, QT_TRANSLATE_NOOP("InputCaptions", "Диаметр основания")},
    {Input::WDLength, QT_TRANSLATE_NOOP("InputCaptions", "Толщина основания")},
    {Input::WNormalLength, QT_TRANSLATE_NOOP("InputCaptions", "Длина нормали к трубе")},
    {Input::WNormalView, QT_TRANSLATE_NOOP("InputCaptions", "Показать нормаль к трубе")},
    {Input::WTauView, QT_TRANSLATE_NOOP("InputCaptions", "Показать касательную к трубе")},
    {Input::WAxeView, QT_TRANSLATE_NOOP("InputCaptions", "Показать ось волновода")},
    {Input::WView, QT_TRANSLATE_NOOP("InputCaptions", "Показать волновод")},
    {Input::WColour, QT_TRANSLATE_NOOP("InputCaptions", "Цвет (Волновод)")},
    {Input::WBrightness, QT_TRANSLATE_NOOP("InputCaptions", "Яркость (Волновод)")},
    {Input::WTextureView, QT_TRANSLATE_NOOP("InputCaptions", "Текстура волновода (использовать)")},
    {Input::WOpacity, QT_TRANSLATE_NOOP("InputCaptions", "Прозрачность (Волновод)")},
    {Input::PEPDiameter, QT_TRANSLATE_NOOP("InputCaptions", "Диаметр пьезоэлемента")},
    {Input::PEPLength, QT_TRANSLATE_NOOP("InputCaptions", "Толщина пьезопластины")},
    {Input::PEPView, QT_TRANSLATE_NOOP("InputCaptions", "Показать пьезоэлемент")},
    {Input::PEPColour, QT_TRANSLATE_NOOP("InputCaptions", "Цвет (ПЭП)")},
    {Input::PEPBrightness, QT_TRANSLATE_NOOP("InputCaptions", "Яркость (ПЭП)")},
    {Input::PEPTextureView, QT_TRANSLATE_NOOP("InputCaptions", "Текстура покрытия (использовать)")},
    {Input::PEPOpacity, QT_TRANSLATE_NOOP("InputCaptions", "Прозрачность (ПЭП)")},
    {Input::ScobaKind, QT_TRANSLATE_NOOP("InputCaptions", "Вариант скобы")},
    {Input::ScLength, QT_TRANSLATE_NOOP("InputCaptions", "Длина ушка")},
    {Input::ScWidth, QT_TRANSLATE_NOOP("InputCaptions", "Ширина ушка")},
    {Input::ScAxesView, QT_TRANSLATE_NOOP("InputCaptions", "Показать оси скобы")},
    {Input::ScView, QT_TRANSLATE_NOOP("InputCaptions", "Показать скобу")},
    {Input::ScColour, QT_TRANSLATE_NOOP("InputCaptions", "Цвет (Скоба)")},
    {Input::ScBrightness, QT_TRANSLATE_NOOP("InputCaptions", "Яркость (Скоба)")},
    {Input::ScTextureView, QT_TRANSLATE_NOOP("InputCaptions", "Текстура скобы (использовать)")},
    {Input::ScOpacity, QT_TRANSLATE_NOOP("InputCaptions", "Прозрачность (Скоба)")},
    {Input::UnitKind, QT_TRANSLATE_NOOP("InputCaptions", "Вариант корпуса")},
    {Input::UWidth, QT_TRANSLATE_NOOP("InputCaptions", "Ширина")},
    {Input::ULength, QT_TRANSLATE_NOOP("InputCaptions", "Толщина")},
    {Input::UHeight, QT_TRANSLATE_NOOP("InputCaptions", "Высота")},
    {Input::UZShift, QT_TRANSLATE_NOOP("InputCaptions", "Сдвиг по оси Z")},
    {Input::UContureView, QT_TRANSLATE_NOOP("InputCaptions", "Показать контур корпуса")},
    {Input::UView, QT_TRANSLATE_NOOP("InputCaptions", "Показать корпус")},
    {Input::UColour, QT_TRANSLATE_NOOP("InputCaptions", "Цвет (Корпус)")},
    {Input::UBrightness, QT_TRANSLATE_NOOP("InputCaptions", "Яркость (Корпус)")},
    {Input::UTextureView, QT_TRANSLATE_NOOP("InputCaptions", "Текстура корпуса (использовать)")},
    {Input::UOpacity, QT_TRANSLATE_NOOP("InputCaptions", "Прозрачность (Корпус)")},
    {Input::LemoView, QT_TRANSLATE_NOOP("InputCaptions", "Показать разъёмы LEMO")},
    {Input::LemoHeight, QT_TRANSLATE_NOOP("InputCaptions", "Положение от наружной стенки трубы")},
    {Input::LemoGap, QT_TRANSLATE_NOOP("InputCaptions", "Расстояние между разъёмами")},
    {Input::ReflectorKind, QT_TRANSLATE_NOOP("InputCaptions", "Вариант отражателя")},
    {Input::ReflDiameter, QT_TRANSLATE_NOOP("InputCaptions", "Диаметр отражателя")},
    {Input::ReflLength, QT_TRANSLATE_NOOP("InputCaptions", "Длина отражателя по оси")},
    {Input::ReflColour, QT_TRANSLATE_NOOP("InputCaptions", "Цвет (Отражатель)")},
    {Input::ReflBrightness, QT_TRANSLATE_NOOP("InputCaptions", "Яркость (Отражатель)")},
    {Input::ReflTextureView, QT_TRANSLATE_NOOP("InputCaptions", "Текстура отражателя (использовать)")},
    {Input::ReflOpacity, QT_TRANSLATE_NOOP("InputCaptions", "Прозрачность (Отражатель)")},
    {Input::DesignTemperature, QT_TRANSLATE_NOOP("InputCaptions", "Расчётная (скорости заданы при ней)")},
    {Input::TemperatureMin, QT_TRANSLATE_NOOP("InputCaptions", "Рабочая: от")},
    {Input::TemperatureMax, QT_TRANSLATE_NOOP("InputCaptions", "до")},
    {Input::CLPipePerKelvin, QT_TRANSLATE_NOOP("InputCaptions", "Труба, продольные")},
    {Input::CTPipePerKelvin, QT_TRANSLATE_NOOP("InputCaptions", "Труба, поперечные")},
    {Input::CLWSpeedPerKelvin, QT_TRANSLATE_NOOP("InputCaptions", "Волновод")},
    {Input::ToleranceRodAngle, QT_TRANSLATE_NOOP("InputCaptions", "Угол среза волновода")},
    {Input::ToleranceChordEnd, QT_TRANSLATE_NOOP("InputCaptions", "Конец хорды по поверхности")},
    {Input::ToleranceM, QT_TRANSLATE_NOOP("InputCaptions", "Расстояние M")},
    {Input::ToleranceHole, QT_TRANSLATE_NOOP("InputCaptions", "Положение отверстия")},
    {Input::ToleranceWall, QT_TRANSLATE_NOOP("InputCaptions", "Толщина стенки")},
    {Input::ToleranceSpeedPercent, QT_TRANSLATE_NOOP("InputCaptions", "Разброс скоростей в партии")},
    {Input::AllowedMiss, QT_TRANSLATE_NOOP("InputCaptions", "Допустимый промах")},
    {Input::ToleranceDistribution, QT_TRANSLATE_NOOP("InputCaptions", "Распределение отклонений")},
    {Input::DesignMMin, QT_TRANSLATE_NOOP("InputCaptions", "M от")},
    {Input::DesignMMax, QT_TRANSLATE_NOOP("InputCaptions", "M до")},
    {Input::DesignIncidenceMin, QT_TRANSLATE_NOOP("InputCaptions", "Угол падения I от")},
    {Input::DesignIncidenceMax, QT_TRANSLATE_NOOP("InputCaptions", "Угол падения I до")},
    {Input::DesignMinMargin, QT_TRANSLATE_NOOP("InputCaptions", "Наименьший запас")},
    {Input::Frequency, QT_TRANSLATE_NOOP("InputCaptions", "Рабочая частота")},
    {Input::CTWSpeed, QT_TRANSLATE_NOOP("InputCaptions", "Скорость поперечных волн в волноводе")},
    {Input::PipeDensity, QT_TRANSLATE_NOOP("InputCaptions", "Плотность")},
    {Input::WDensity, QT_TRANSLATE_NOOP("InputCaptions", "Плотность")},
    {Input::PipeAttenuation, QT_TRANSLATE_NOOP("InputCaptions", "Затухание на 1 МГц (0 — не известно)")},
    {Input::WAttenuation, QT_TRANSLATE_NOOP("InputCaptions", "Затухание на 1 МГц (0 — не известно)")},
    {Input::CoordinatesView, QT_TRANSLATE_NOOP("InputCaptions", "Показать систему координат")},
    {Input::XP, QT_TRANSLATE_NOOP("InputCaptions", "Ось X длина +")},
    {Input::XM, QT_TRANSLATE_NOOP("InputCaptions", "Ось X длина -")},
    {Input::YP, QT_TRANSLATE_NOOP("InputCaptions", "Ось Y длина +")},
    {Input::YM, QT_TRANSLATE_NOOP("InputCaptions", "Ось Y длина -")},
    {Input::ZP, QT_TRANSLATE_NOOP("InputCaptions", "Ось Z длина +")},
    {Input::ZM, QT_TRANSLATE_NOOP("InputCaptions", "Ось Z длина -")},
    {Input::AxesColour, QT_TRANSLATE_NOOP("InputCaptions", "Цвет (Система координат)")},
    {Input::AxesBrightness, QT_TRANSLATE_NOOP("InputCaptions", "Яркость (Система координат)")},
    {Input::ArrowsView, QT_TRANSLATE_NOOP("InputCaptions", "Показать стрелки на осях координат")},
    {Input::ArrowD, QT_TRANSLATE_NOOP("InputCaptions", "Диаметр")},
    {Input::ArrowL, QT_TRANSLATE_NOOP("InputCaptions", "Длина")},
    {Input::BackColour, QT_TRANSLATE_NOOP("InputCaptions", "Цвет (Фон)")},
    {Input::BackBrightness, QT_TRANSLATE_NOOP("InputCaptions", "Яркость (Фон)")},
    {Input::NetStep, QT_TRANSLATE_NOOP("InputCaptions", "Шаг сетки")},
    {Input::NetWidth, QT_TRANSLATE_NOOP("InputCaptions", "Ширина по X")},
    {Input::NetHeight, QT_TRANSLATE_NOOP("InputCaptions", "Высота по Y")},
    {Input::NetLength, QT_TRANSLATE_NOOP("InputCaptions", "Дальность по Z")},
    {Input::NetXYView, QT_TRANSLATE_NOOP("InputCaptions", "Показать сетку в плоскости X,Y")},
    {Input::NetXZView, QT_TRANSLATE_NOOP("InputCaptions", "Показать сетку в плоскости X,Z")},
    {Input::NetYZView, QT_TRANSLATE_NOOP("InputCaptions", "Показать сетку в плоскости Y,Z")},
    {Input::NetColour, QT_TRANSLATE_NOOP("InputCaptions", "Цвет (Сетки)")},
    {Input::NetBrightness, QT_TRANSLATE_NOOP("InputCaptions", "Яркость (Сетки)")},
};
// clang-format on

constexpr bool InInputOrder()
{
    if (std::size(Captions) != InputCount) return false;
    for (std::size_t i = 0; i < InputCount; ++i)
        if (static_cast<std::size_t>(Captions[i].input) != i) return false;
    return true;
}
static_assert(InInputOrder(), "one caption per input, in the order of enum Input");

}  // namespace

QString InputCaption(Input input)
{
    return QCoreApplication::translate("InputCaptions", Captions[static_cast<std::size_t>(input)].caption);
}

QString DocumentCaption(std::string_view key)
{
    static constexpr std::pair<std::string_view, const char*> captions[] = {
        {"title", QT_TRANSLATE_NOOP("InputCaptions", "Наименование")},
        {"number", QT_TRANSLATE_NOOP("InputCaptions", "Обозначение")},
        {"revision", QT_TRANSLATE_NOOP("InputCaptions", "Изменение")},
        {"designed", QT_TRANSLATE_NOOP("InputCaptions", "Разработал")},
        {"checked", QT_TRANSLATE_NOOP("InputCaptions", "Проверил")},
        {"approved", QT_TRANSLATE_NOOP("InputCaptions", "Утвердил")},
        {"customer", QT_TRANSLATE_NOOP("InputCaptions", "Заказчик")},
        {"issued", QT_TRANSLATE_NOOP("InputCaptions", "Дата выпуска")},
        {"notes", QT_TRANSLATE_NOOP("InputCaptions", "Примечания")},
    };
    for (const auto& [name, caption] : captions)
        if (name == key) return QCoreApplication::translate("InputCaptions", caption);
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}
