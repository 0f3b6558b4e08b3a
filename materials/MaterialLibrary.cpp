#include "MaterialLibrary.h"

#include "files/OutsideText.h"
#include "files/PlainFileRead.h"
#include "files/SafeWrite.h"
#include "files/StrictJson.h"
#include "platform/qt/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>

#include <cmath>

namespace {

const QString FormatName = QStringLiteral("chord-transducer-materials");
constexpr int FormatVersion = 1;
const QString FileName = QStringLiteral("materials.json");
const QString PipeUse = QStringLiteral("pipe");
const QString WaveguideUse = QStringLiteral("waveguide");

QString SpeedProblem(const QString& what, double speed)
{
    if (!(speed >= MinMaterialSpeed && speed <= MaxMaterialSpeed))
        return QCoreApplication::translate("MaterialLibrary", "%1 скорость %2 м/с вне пределов %3–%4 м/с")
            .arg(what, QString::number(speed, 'g', 10), QString::number(MinMaterialSpeed),
                 QString::number(MaxMaterialSpeed));
    if (std::floor(speed) != speed)
        return QCoreApplication::translate("MaterialLibrary", "%1 скорость %2 м/с должна быть целым числом")
            .arg(what, QString::number(speed, 'g', 10));
    return {};
}

QString CoefficientProblem(const QString& what, std::optional<double> perKelvin)
{
    if (perKelvin && !(std::abs(*perKelvin) <= MaxSpeedPerKelvin))
        return QCoreApplication::translate("MaterialLibrary",
                                           "%1 скорость: температурный коэффициент %2 м/с/К вне пределов ±%3 м/с/К")
            .arg(what, QString::number(*perKelvin, 'g', 10), QString::number(MaxSpeedPerKelvin));
    return {};
}

bool IsCoefficientTemperature(double celsius)
{
    return celsius >= MinCoefficientTemperature && celsius <= MaxCoefficientTemperature;
}

QString CoefficientTemperatureProblem(const SoundMaterial& m)
{
    const QString limits = QStringLiteral("%1…%2 °C").arg(MinCoefficientTemperature).arg(MaxCoefficientTemperature);
    if (!IsCoefficientTemperature(m.coefficientReference))
        return QCoreApplication::translate("MaterialLibrary",
                                           "температура, к которой отнесены коэффициенты, %1 °C вне пределов %2")
            .arg(QString::number(m.coefficientReference, 'g', 10), limits);
    if (m.coefficientMin.has_value() != m.coefficientMax.has_value())
        return QCoreApplication::translate("MaterialLibrary",
                                           "у диапазона температур коэффициентов нет второй границы");
    if (!m.coefficientMin) return {};
    for (double bound : {*m.coefficientMin, *m.coefficientMax})
        if (!IsCoefficientTemperature(bound))
            return QCoreApplication::translate("MaterialLibrary",
                                               "граница диапазона температур коэффициентов %1 °C вне пределов %2")
                .arg(QString::number(bound, 'g', 10), limits);
    if (!(*m.coefficientMin < *m.coefficientMax))
        return QCoreApplication::translate(
                   "MaterialLibrary", "диапазон температур коэффициентов: начало %1 °C должно быть ниже конца %2 °C")
            .arg(QString::number(*m.coefficientMin, 'g', 10), QString::number(*m.coefficientMax, 'g', 10));
    return {};
}

// A number or null (or no key at all) for a value that may be unknown.
std::optional<double> OptionalNumber(const QJsonValue& value)
{
    return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

bool IsRange(const QJsonValue& value)
{
    const QJsonArray range = value.toArray();
    return value.isArray() && range.size() == 2 && range[0].isDouble() && range[1].isDouble();
}

QJsonValue OptionalJson(std::optional<double> value) { return value ? QJsonValue(*value) : QJsonValue(); }

// One entry of the "materials" array; `error` says why it cannot be read.
SoundMaterial ReadEntry(const QJsonValue& value, QString& error)
{
    SoundMaterial m;
    if (!value.isObject()) {
        error = QCoreApplication::translate("MaterialLibrary", "запись не является объектом");
        return m;
    }
    const QJsonObject o = value.toObject();
    const auto require = [&](const char* key, bool ok, const QString& kind) {
        if (error.isEmpty() && !ok)
            error = QCoreApplication::translate("MaterialLibrary", "поле «%1» должно быть %2")
                        .arg(QLatin1String(key), kind);
    };
    require("name", o.value("name").isString(), QCoreApplication::translate("MaterialLibrary", "строкой"));
    require("longitudinal", o.value("longitudinal").isDouble(),
            QCoreApplication::translate("MaterialLibrary", "числом"));
    require("shear", o.value("shear").isDouble(), QCoreApplication::translate("MaterialLibrary", "числом"));
    require("use", o.value("use").isArray(),
            QCoreApplication::translate("MaterialLibrary", "списком из \"pipe\" и \"waveguide\""));
    require("source", o.value("source").isString() || o.value("source").isUndefined(),
            QCoreApplication::translate("MaterialLibrary", "строкой"));
    // The temperature coefficients came later: a file without them reads as before.
    const auto numberOrNull = [&](const char* key) {
        const QJsonValue v = o.value(key);
        require(key, v.isDouble() || v.isNull() || v.isUndefined(),
                QCoreApplication::translate("MaterialLibrary", "числом или null"));
    };
    numberOrNull("longitudinal_per_kelvin");
    numberOrNull("shear_per_kelvin");
    require("coefficient_reference_c",
            o.value("coefficient_reference_c").isDouble() || o.value("coefficient_reference_c").isUndefined(),
            QCoreApplication::translate("MaterialLibrary", "числом"));
    const QJsonValue range = o.value("coefficient_range_c");
    require("coefficient_range_c", IsRange(range) || range.isNull() || range.isUndefined(),
            QCoreApplication::translate("MaterialLibrary", "парой чисел [от, до] или null"));
    require("coefficient_source",
            o.value("coefficient_source").isString() || o.value("coefficient_source").isUndefined(),
            QCoreApplication::translate("MaterialLibrary", "строкой"));
    // The acoustic figures came later: a file without them still reads.
    for (const char* key : {"density", "attenuation"})
        require(key, o.value(key).isDouble() || o.value(key).isUndefined(),
                QCoreApplication::translate("MaterialLibrary", "числом"));
    require("acousticsSource", o.value("acousticsSource").isString() || o.value("acousticsSource").isUndefined(),
            QCoreApplication::translate("MaterialLibrary", "строкой"));
    if (!error.isEmpty()) return m;

    m.name = o.value("name").toString().trimmed();
    m.longitudinal = o.value("longitudinal").toDouble();
    m.shear = o.value("shear").toDouble();
    m.density = o.value("density").toDouble();
    m.attenuation = o.value("attenuation").toDouble();
    m.acousticsSource = o.value("acousticsSource").toString();
    m.source = o.value("source").toString();
    m.longitudinalPerKelvin = OptionalNumber(o.value("longitudinal_per_kelvin"));
    m.shearPerKelvin = OptionalNumber(o.value("shear_per_kelvin"));
    m.coefficientReference = o.value("coefficient_reference_c").toDouble(m.coefficientReference);
    if (IsRange(range)) {
        m.coefficientMin = range[0].toDouble();
        m.coefficientMax = range[1].toDouble();
    }
    m.coefficientSource = o.value("coefficient_source").toString();
    for (const QJsonValue use : o.value("use").toArray()) {
        if (use.toString() == PipeUse) {
            m.pipe = true;
        } else if (use.toString() == WaveguideUse) {
            m.waveguide = true;
        } else {
            error = QCoreApplication::translate(
                "MaterialLibrary", "неизвестное назначение в поле «use»; допустимы \"pipe\" и \"waveguide\"");
            return m;
        }
    }
    return m;
}

}  // namespace

bool SameMaterialName(const QString& a, const QString& b) { return MaterialNameKey(a) == MaterialNameKey(b); }

QString MaterialNameKey(const QString& name) { return name.trimmed().toCaseFolded(); }

QString MaterialProblem(const SoundMaterial& m)
{
    if (m.name.trimmed().isEmpty()) return QCoreApplication::translate("MaterialLibrary", "не задано название");
    if (m.name.trimmed().size() > MaxOutsideTextLength || m.source.size() > MaxOutsideTextLength)
        return QCoreApplication::translate("MaterialLibrary", "название или источник длиннее %1 знаков")
            .arg(MaxOutsideTextLength);
    if (QString p = SpeedProblem(QCoreApplication::translate("MaterialLibrary", "Продольная"), m.longitudinal);
        !p.isEmpty())
        return p;
    if (QString p = SpeedProblem(QCoreApplication::translate("MaterialLibrary", "Поперечная"), m.shear); !p.isEmpty())
        return p;
    if (m.shear >= m.longitudinal)
        return QCoreApplication::translate("MaterialLibrary", "поперечная скорость должна быть меньше продольной");
    if (m.density != 0 && !(m.density >= MinMaterialDensity && m.density <= MaxMaterialDensity))
        return QCoreApplication::translate("MaterialLibrary", "плотность %1 кг/м³ вне пределов %2–%3 кг/м³")
            .arg(QString::number(m.density, 'g', 10), QString::number(MinMaterialDensity),
                 QString::number(MaxMaterialDensity));
    if (!(m.attenuation >= 0 && m.attenuation <= MaxMaterialAttenuation))
        return QCoreApplication::translate("MaterialLibrary", "затухание %1 дБ/мм вне пределов 0–%2 дБ/мм")
            .arg(QString::number(m.attenuation, 'g', 10), QString::number(MaxMaterialAttenuation));
    if (!m.pipe && !m.waveguide)
        return QCoreApplication::translate("MaterialLibrary",
                                           "не указано, для чего материал: для трубы или для волновода");
    if (QString p =
            CoefficientProblem(QCoreApplication::translate("MaterialLibrary", "Продольная"), m.longitudinalPerKelvin);
        !p.isEmpty())
        return p;
    if (QString p = CoefficientProblem(QCoreApplication::translate("MaterialLibrary", "Поперечная"), m.shearPerKelvin);
        !p.isEmpty())
        return p;
    return CoefficientTemperatureProblem(m);
}

QString MaterialListProblem(const std::vector<SoundMaterial>& materials)
{
    // Names seen so far, by the key SameMaterialName compares: one look-up each, so a long list
    // is checked in linear time.
    QSet<QString> seen;
    seen.reserve(qsizetype(materials.size()));
    for (size_t i = 0; i < materials.size(); ++i) {
        const SoundMaterial& m = materials[i];
        const QString label = m.name.trimmed().isEmpty()
            ? QCoreApplication::translate("MaterialLibrary", "Материал №%1").arg(i + 1)
            : QCoreApplication::translate("MaterialLibrary", "Материал «%1»").arg(ShownOutsideText(m.name.trimmed()));
        if (QString p = MaterialProblem(m); !p.isEmpty()) return label + QStringLiteral(": ") + p;
        const QString key = MaterialNameKey(m.name);
        if (seen.contains(key)) return label + QCoreApplication::translate("MaterialLibrary", ": название уже занято");
        seen.insert(key);
    }
    return {};
}

MaterialFile ParseMaterialFile(const QByteArray& json)
{
    MaterialFile file;
    QJsonDocument doc;
    if (!ParseStrictJson(json, doc, file.error)) return file;
    const QJsonObject root = doc.object();
    if (!doc.isObject() || root.value("format").toString() != FormatName) {
        file.error = QCoreApplication::translate("MaterialLibrary", "это не файл материалов (нет \"format\": \"%1\")")
                         .arg(FormatName);
        return file;
    }
    if (!root.value("version").isDouble() || root.value("version").toDouble() < 1) {
        file.error = QCoreApplication::translate("MaterialLibrary", "не указана версия формата");
        return file;
    }
    if (root.value("version").toDouble() >= FormatVersion + 1) {
        file.error = QCoreApplication::translate("MaterialLibrary",
                                                 "файл записан более новой версией программы (версия формата %1)")
                         .arg(root.value("version").toDouble());
        return file;
    }
    if (!root.value("materials").isArray()) {
        file.error = QCoreApplication::translate("MaterialLibrary", "нет списка \"materials\"");
        return file;
    }
    const QJsonArray entries = root.value("materials").toArray();
    for (int i = 0; i < entries.size(); ++i) {
        QString error;
        SoundMaterial m = ReadEntry(entries[i], error);
        if (!error.isEmpty()) {
            file.error = QCoreApplication::translate("MaterialLibrary", "Материал №%1: %2").arg(i + 1).arg(error);
            file.materials.clear();
            return file;
        }
        m.name = m.name.trimmed();
        bool cut = false;
        for (QString* text : {&m.name, &m.source, &m.acousticsSource, &m.coefficientSource})
            cut |= CutOutsideText(*text);
        if (cut)
            file.notes << QCoreApplication::translate("MaterialLibrary",
                                                      "Материал №%1: текст длиннее %2 знаков обрезан")
                              .arg(i + 1)
                              .arg(MaxOutsideTextLength);
        file.materials.push_back(std::move(m));
    }
    file.error = MaterialListProblem(file.materials);
    if (!file.error.isEmpty()) file.materials.clear();
    return file;
}

MaterialFile ReadMaterialFile(const QString& path)
{
    MaterialFile file;
    QByteArray bytes;
    QString reason;
    if (!ReadPlainFile(path, MaterialFileKind, bytes, reason)) {
        // Only a file that is not there at all is "missing"; a dangling link or a FIFO is an error.
        file.missing = !QFileInfo(path).isSymLink() && !QFileInfo::exists(path);
        if (!file.missing) file.error = reason;
        return file;
    }
    return ParseMaterialFile(bytes);
}

QByteArray MaterialFileJson(const std::vector<SoundMaterial>& materials)
{
    QJsonArray entries;
    for (const SoundMaterial& m : materials) {
        QJsonArray use;
        if (m.pipe) use.append(PipeUse);
        if (m.waveguide) use.append(WaveguideUse);
        QJsonObject entry{{"name", m.name.trimmed()},
                          {"longitudinal", m.longitudinal},
                          {"shear", m.shear},
                          {"use", use},
                          {"source", m.source},
                          {"longitudinal_per_kelvin", OptionalJson(m.longitudinalPerKelvin)},
                          {"shear_per_kelvin", OptionalJson(m.shearPerKelvin)},
                          {"coefficient_reference_c", m.coefficientReference},
                          {"coefficient_range_c",
                           m.coefficientMin && m.coefficientMax
                               ? QJsonValue(QJsonArray{*m.coefficientMin, *m.coefficientMax})
                               : QJsonValue()},
                          {"coefficient_source", m.coefficientSource}};
        if (m.density > 0) entry.insert("density", m.density);
        if (m.attenuation > 0) entry.insert("attenuation", m.attenuation);
        if (!m.acousticsSource.isEmpty()) entry.insert("acousticsSource", m.acousticsSource);
        entries.append(entry);
    }
    const QJsonObject root{{"format", FormatName}, {"version", FormatVersion}, {"materials", entries}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString MaterialLibrary::ShippedFilePath()
{
    // Installed beside the default textures, in the build tree beside the program.
    return DataFolder() + FileName;
}

QString MaterialLibrary::UserFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(FileName);
}

void MaterialLibrary::Load(const QString& shippedPath, const QString& userPath)
{
    shippedPath_ = shippedPath;
    userPath_ = userPath;
    MaterialFile shipped = ReadMaterialFile(shippedPath);
    shipped_ = std::move(shipped.materials);
    shippedError_ = shipped.missing ? QCoreApplication::translate("MaterialLibrary", "файл не найден") : shipped.error;
    MaterialFile user = ReadMaterialFile(userPath);
    user_ = std::move(user.materials);
    userError_ = user.error;
    userNotes_ = user.notes;
}

QString MaterialLibrary::Problems() const
{
    QStringList lines;
    if (!shippedError_.isEmpty())
        lines << QCoreApplication::translate("MaterialLibrary", "Библиотека материалов %1 не прочитана: %2.")
                     .arg(QDir::toNativeSeparators(shippedPath_), shippedError_);
    if (const QString user = UserProblem(); !user.isEmpty()) lines << user;
    return lines.join('\n');
}

QString MaterialLibrary::UserProblem() const
{
    if (userError_.isEmpty() && !userNotes_.isEmpty())
        return QCoreApplication::translate("MaterialLibrary", "Файл материалов пользователя %1: %2.")
            .arg(QDir::toNativeSeparators(userPath_), userNotes_.join("; "));
    if (userError_.isEmpty()) return {};
    return QCoreApplication::translate(
               "MaterialLibrary",
               "Файл материалов пользователя %1 не прочитан: %2. Используется только встроенная "
               "библиотека; файл оставлен без изменений, исправьте его.")
        .arg(QDir::toNativeSeparators(userPath_), userError_);
}

std::vector<LibraryEntry> MaterialLibrary::Entries() const
{
    std::vector<LibraryEntry> entries;
    std::vector<bool> merged(user_.size(), false);
    // The user's entries by name (unique in a file that was read), for one look-up per shipped one.
    QHash<QString, size_t> userByName;
    userByName.reserve(qsizetype(user_.size()));
    for (size_t i = 0; i < user_.size(); ++i) userByName.insert(MaterialNameKey(user_[i].name), i);
    for (const SoundMaterial& m : shipped_) {
        LibraryEntry entry{m, MaterialOrigin::Shipped};
        if (const auto found = userByName.constFind(MaterialNameKey(m.name));
            found != userByName.cend() && !merged[*found]) {
            entry = {user_[*found], MaterialOrigin::Changed};
            merged[*found] = true;
        }
        entries.push_back(entry);
    }
    for (size_t i = 0; i < user_.size(); ++i)
        if (!merged[i]) entries.push_back({user_[i], MaterialOrigin::User});
    return entries;
}

std::vector<SoundMaterial> MaterialLibrary::Materials() const
{
    std::vector<SoundMaterial> materials;
    for (const LibraryEntry& entry : Entries()) materials.push_back(entry.material);
    return materials;
}

QString MaterialLibrary::SaveUser(const std::vector<SoundMaterial>& user)
{
    if (!userError_.isEmpty())
        return QCoreApplication::translate(
                   "MaterialLibrary",
                   "Файл материалов пользователя %1 не прочитан (%2); исправьте его или уберите, "
                   "чтобы не потерять свои записи.")
            .arg(QDir::toNativeSeparators(userPath_), userError_);
    if (QString problem = MaterialListProblem(user); !problem.isEmpty()) return problem + '.';

    const QString failed = QCoreApplication::translate("MaterialLibrary", "Не удалось записать файл материалов %1: %2");
    if (!QDir().mkpath(QFileInfo(userPath_).absolutePath()))
        return failed.arg(QDir::toNativeSeparators(userPath_),
                          QCoreApplication::translate("MaterialLibrary", "нельзя создать папку"));
    if (QString reason; !WriteFileWhole(userPath_, MaterialFileJson(user), reason))
        return failed.arg(QDir::toNativeSeparators(userPath_), reason);
    user_ = user;
    for (SoundMaterial& m : user_) m.name = m.name.trimmed();
    return {};
}
