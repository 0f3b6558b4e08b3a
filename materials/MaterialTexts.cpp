#include "MaterialTexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

const char* const Texts[] = {
    QT_TRANSLATE_NOOP("Materials", "Сталь углеродистая (Ст20, AISI 1020)"),
    QT_TRANSLATE_NOOP(
        "Materials",
        "NDT Resource Center (Iowa State University), таблица «Acoustic Properties of Common Materials»: Steel 1020"),
    QT_TRANSLATE_NOOP("Materials", "Сталь нержавеющая аустенитная (AISI 302, 12Х18Н10Т)"),
    QT_TRANSLATE_NOOP("Materials",
                      "Olympus (Evident), таблица скоростей звука в материалах: Steel, 302 austenitic stainless"),
    QT_TRANSLATE_NOOP("Materials", "Чугун серый"),
    QT_TRANSLATE_NOOP("Materials",
                      "CRC Handbook of Chemistry and Physics, таблица «Speed of Sound in Various Media»: Iron, cast"),
    QT_TRANSLATE_NOOP("Materials", "Чугун высокопрочный (с шаровидным графитом)"),
    QT_TRANSLATE_NOOP("Materials",
                      "Olympus (Evident), таблица скоростей звука в материалах: Iron, cast (fast); чугун с шаровидным "
                      "графитом лежит у верхней границы литых чугунов"),
    QT_TRANSLATE_NOOP("Materials", "Медь"),
    QT_TRANSLATE_NOOP(
        "Materials",
        "CRC Handbook of Chemistry and Physics, таблица «Speed of Sound in Various Media»: Copper, annealed"),
    QT_TRANSLATE_NOOP("Materials", "Алюминиевый сплав (АД33, 6061-T6)"),
    QT_TRANSLATE_NOOP("Materials",
                      "NDT Resource Center (Iowa State University), таблица «Acoustic Properties of Common Materials»: "
                      "Aluminum 6061-T6"),
    QT_TRANSLATE_NOOP("Materials", "ПВХ жёсткий"),
    QT_TRANSLATE_NOOP("Materials",
                      "J. и H. Krautkrämer, «Ultrasonic Testing of Materials», таблица скоростей звука: "
                      "Polyvinylchloride, hard; продольная совпадает с таблицей Olympus (Evident)"),
    QT_TRANSLATE_NOOP("Materials", "Полиэтилен ПНД (HDPE)"),
    QT_TRANSLATE_NOOP(
        "Materials",
        "Продольная: L. Mažeika, R. Šliteris, A. Vladišauskas, «Measurement of velocity and attenuation for ultrasonic "
        "longitudinal waves in the polyethylene samples», Ultragarsas (Ultrasound), 2010: трубный полиэтилен PE80, "
        "2030–2060 м/с на 1–3,5 МГц (табличные 2460 м/с для HDPE вообще на 20 % выше измеренных на трубах). Поперечная "
        "оценена по коэффициенту Пуассона 0,41; зависит от марки и температуры, проверьте на образце"),
    QT_TRANSLATE_NOOP("Materials", "Полипропилен"),
    QT_TRANSLATE_NOOP("Materials",
                      "Типичное значение для гомополимера; поперечная оценена по коэффициенту Пуассона 0,40. Зависит "
                      "от марки и температуры; проверьте на образце"),
    QT_TRANSLATE_NOOP("Materials", "Стеклопластик (стекловолокно и эпоксид)"),
    QT_TRANSLATE_NOOP("Materials",
                      "Типичное значение для намотанных труб с 50 % стекловолокна по объёму; поперечная оценена по "
                      "коэффициенту Пуассона 0,30. Материал анизотропен; измерьте на образце"),
    QT_TRANSLATE_NOOP("Materials", "PEEK (полиэфирэфиркетон)"),
    QT_TRANSLATE_NOOP(
        "Materials",
        "Рассчитано по модулям из ультразвуковых измерений (K = 6,25 ГПа, G = 1,52 ГПа; J. Materials Science, "
        "«Ultrasonic evaluation of polyether ether ketone and carbon fiber-reinforced PEEK») при плотности 1,30 г/см³"),
    QT_TRANSLATE_NOOP("Materials", "Полиэфиримид (PEI, ULTEM 1000)"),
    QT_TRANSLATE_NOOP("Materials",
                      "Типичное значение для ненаполненной марки; поперечная оценена по коэффициенту Пуассона 0,38. "
                      "Проверьте на образце"),
    QT_TRANSLATE_NOOP("Materials", "Полифениленсульфид (PPS)"),
    QT_TRANSLATE_NOOP("Materials",
                      "Типичное значение для ненаполненной марки; поперечная оценена по коэффициенту Пуассона 0,37. "
                      "Проверьте на образце"),
    QT_TRANSLATE_NOOP("Materials", "Сшитый полистирол (Rexolite 1422)"),
    QT_TRANSLATE_NOOP("Materials", "C-Lec Plastics, паспорт материала Rexolite 1422"),
    QT_TRANSLATE_NOOP("Materials", "ПММА (оргстекло)"),
    QT_TRANSLATE_NOOP("Materials",
                      "Продольная: J. и H. Krautkrämer, «Ultrasonic Testing of Materials», и Olympus (Evident), "
                      "таблицы скоростей звука: Acrylic resin (Perspex). Поперечная: NDT Resource Center (Iowa State "
                      "University), таблица «Acoustic Properties of Common Materials»: Acrylic Resin, 0,112 см/мкс"),
    QT_TRANSLATE_NOOP("Materials", "Полисульфон (PSU)"),
    QT_TRANSLATE_NOOP("Materials",
                      "Типичное значение для ненаполненной марки; поперечная оценена по коэффициенту Пуассона 0,37. "
                      "Проверьте на образце"),
    // Where the speeds' temperature coefficients come from.
    QT_TRANSLATE_NOOP("Materials",
                      "Продольная и поперечная: опубликованного значения не найдено; скорости считаются не зависящими "
                      "от температуры"),
    QT_TRANSLATE_NOOP(
        "Materials",
        "Продольная: Warwick Ultrasound (Уорикский университет), открытый набор функций «Speed-of-Sound-with-T», "
        "c_cu_long = 4652 − 0,6786·T + 0,0009662·T², квадратичная аппроксимация измерений 2022 г.; коэффициент — "
        "производная при 20 °C, диапазон измерений в источнике не указан. Поперечная: опубликованного значения не "
        "найдено (в том же наборе она задана таблицей измерений, которой в нём нет)"),
    QT_TRANSLATE_NOOP(
        "Materials",
        "Warwick Ultrasound (Уорикский университет), открытый набор функций «Speed-of-Sound-with-T»: квадратичные "
        "аппроксимации измерений 2022 г., c_PEEK = 2627 − 2,371·T + 0,005498·T² (от 12 до 70 °C) и c_PEEK_shear = 1161 "
        "− 1,335·T + 0,0043·T²; коэффициенты — их производные при 20 °C. Для поперечной диапазон в источнике не "
        "указан, принят диапазон продольной; по словам авторов, она согласуется с докладом «Method for Acoustic "
        "Characterization of Materials in Temperature» (WCNDT, 2016), сам доклад не сверен. Продольная по "
        "аппроксимации при 20 °C 2582 м/с, на 2 % выше табличной"),
    QT_TRANSLATE_NOOP(
        "Materials",
        "Продольная и поперечная: опубликованного значения не найдено. Зависимость от температуры измерена (J. E. "
        "Carlson, J. van Deventer, A. Scolan, C. Carlander, «Frequency and temperature dependence of acoustic "
        "properties of polymers used in pulse-echo systems», IEEE Ultrasonics Symposium, 2003, от 5 до 37 °C; J. L. "
        "Melchor, A. A. Petrauskas, «Ultrasonic studies of polymethyl methacrylate», Ind. Eng. Chem., 1952), но "
        "численных значений в доступных текстах нет; скорости считаются не зависящими от температуры"),
    QT_TRANSLATE_NOOP(
        "Materials",
        "Продольная и поперечная: опубликованного значения не найдено. Линейная зависимость от температуры измерена "
        "(D. E. Bray, J. Vela, R. S. Al-Zubi, «Stress and temperature effects on ultrasonic properties in cross-linked "
        "and high density polyethylene», J. Pressure Vessel Technology, 2005, от −6 до 44 °C), но численных значений в "
        "доступных текстах нет; скорости считаются не зависящими от температуры"),
    // The sources of the densities and attenuations
    QT_TRANSLATE_NOOP("Materials",
                      "Плотность: ГОСТ 1050 и справочник «Марочник сталей и сплавов» для стали 20, 7,85 г/см³; таблица "
                      "NDT Resource Center даёт для Steel 1020 близкое значение"),
    QT_TRANSLATE_NOOP("Materials",
                      "Плотность: ASM Handbook, т. 1, «Properties of Wrought Stainless Steels»: AISI 302, 7,9 г/см³; у "
                      "12Х18Н10Т та же"),
    QT_TRANSLATE_NOOP(
        "Materials",
        "Плотность: ГОСТ 1412 и ASM Handbook, т. 1, «Gray Iron»: 6,95–7,35 г/см³, взято 7,2 г/см³ (марка СЧ20)"),
    QT_TRANSLATE_NOOP("Materials", "Плотность: ISO 1083 и ASM Handbook, т. 1, «Ductile Iron»: 7,1 г/см³"),
    QT_TRANSLATE_NOOP("Materials", "Плотность: CRC Handbook of Chemistry and Physics, медь отожжённая, 8,93 г/см³"),
    QT_TRANSLATE_NOOP("Materials", "Плотность: ASM Handbook, т. 2, Aluminum 6061-T6, 2,70 г/см³"),
    QT_TRANSLATE_NOOP("Materials",
                      "Плотность: J. и H. Krautkrämer, «Ultrasonic Testing of Materials», таблица свойств: "
                      "Polyvinylchloride, hard, 1,4 г/см³"),
    QT_TRANSLATE_NOOP("Materials",
                      "Плотность: ГОСТ 18599 и EN 12201 для трубного полиэтилена PE80/PE100 (базовая смола 0,94–0,96 "
                      "г/см³), взято 0,95 г/см³"),
    QT_TRANSLATE_NOOP("Materials",
                      "Плотность: типичная для гомополимера, 0,90–0,91 г/см³ (ISO 1183); проверьте по паспорту марки"),
    QT_TRANSLATE_NOOP("Materials",
                      "Плотность: по правилу смесей для 50 % по объёму E-стекла (2,54 г/см³) и эпоксида (1,2 г/см³); "
                      "проверьте на образце"),
    QT_TRANSLATE_NOOP("Materials",
                      "Плотность: 1,30 г/см³, та же, что в расчёте скоростей (J. Materials Science, «Ultrasonic "
                      "evaluation of polyether ether ketone and carbon fiber-reinforced PEEK»)"),
    QT_TRANSLATE_NOOP("Materials", "Плотность: паспорт ULTEM 1000, 1,27 г/см³ (ASTM D792)"),
    QT_TRANSLATE_NOOP("Materials",
                      "Плотность: типичная для ненаполненной марки, 1,35 г/см³ (ASTM D792); проверьте по паспорту"),
    QT_TRANSLATE_NOOP("Materials", "Плотность: C-Lec Plastics, паспорт материала Rexolite 1422, 1,05 г/см³"),
    QT_TRANSLATE_NOOP("Materials",
                      "Плотность: NDT Resource Center (Iowa State University), таблица «Acoustic Properties of Common "
                      "Materials»: Acrylic Resin, 1,18 г/см³"),
    QT_TRANSLATE_NOOP("Materials",
                      "Плотность: типичная для ненаполненной марки, 1,24 г/см³ (ASTM D792); проверьте по паспорту"),
};

}  // namespace

QString MaterialText(const QString& text)
{
    return QCoreApplication::translate("Materials", text.toUtf8().constData());
}

QString PerKelvinText(const SoundMaterial& m, std::optional<double> perKelvin)
{
    if (!perKelvin) return QCoreApplication::translate("Materials", "нет данных");
    const QLocale locale;
    const QString reference =
        QCoreApplication::translate("Materials", "%1 °C").arg(locale.toString(m.coefficientReference));
    const QString range = m.coefficientMin && m.coefficientMax
        ? QCoreApplication::translate("Materials", ", от %1 до %2 °C")
              .arg(locale.toString(*m.coefficientMin), locale.toString(*m.coefficientMax))
        : QString();
    return QCoreApplication::translate("Materials", "%1 м/с/К (%2%3)")
        .arg(locale.toString(*perKelvin, 'g', 4), reference, range);
}

std::span<const char* const> ShippedMaterialTexts() { return Texts; }
