#include "PipeTable.h"

#include "files/OutsideText.h"
#include "files/PlainFileRead.h"
#include "files/StrictJson.h"
#include "platform/qt/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

constexpr char FormatName[] = "chord-transducer-pipes";
constexpr int FormatVersion = 1;
constexpr char FileName[] = "pipes.json";

QString NameKey(const QString& name) { return name.trimmed().toCaseFolded(); }

bool MaterialByKey(const QString& key, PipeMaterial& material)
{
    for (PipeMaterial m :
         {PipeMaterial::Steel, PipeMaterial::Stainless, PipeMaterial::PE, PipeMaterial::PvcU, PipeMaterial::Other})
        if (PipeMaterialKey(m) == key) {
            material = m;
            return true;
        }
    return false;
}

// Reads a whole number at `at`; false when there is no digit there.
bool ReadDigits(const QString& text, qsizetype& at, double& value)
{
    const qsizetype start = at;
    value = 0;
    while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128)
        value = value * 10 + text[at++].digitValue();
    return at > start;
}

void SkipSpaces(const QString& text, qsizetype& at)
{
    while (at < text.size() && text[at].isSpace()) ++at;
}

// One entry of the "sizes" array; `error` says why it cannot be read.
PipeSize ReadSize(const QJsonValue& value, QString& error)
{
    PipeSize s;
    if (!value.isObject()) {
        error = QCoreApplication::translate("PipeTable", "запись не является объектом");
        return s;
    }
    const QJsonObject o = value.toObject();
    for (const char* key : {"name", "standard", "size", "series", "material"})
        if (error.isEmpty() && !o.value(key).isString())
            error = QCoreApplication::translate("PipeTable", "поле «%1» должно быть строкой").arg(QLatin1String(key));
    for (const char* key : {"outer", "wall"})
        if (error.isEmpty() && !o.value(key).isDouble())
            error = QCoreApplication::translate("PipeTable", "поле «%1» должно быть числом").arg(QLatin1String(key));
    if (!error.isEmpty()) return s;
    s.name = o.value("name").toString().trimmed();
    s.standard = o.value("standard").toString().trimmed();
    s.size = o.value("size").toString().trimmed();
    s.series = o.value("series").toString().trimmed();
    s.outer = o.value("outer").toDouble();
    s.wall = o.value("wall").toDouble();
    if (!MaterialByKey(o.value("material").toString(), s.material))
        error = QCoreApplication::translate(
            "PipeTable",
            "неизвестный материал в поле «material»; допустимы \"steel\", \"stainless\", \"PE\", \"PVC-U\" "
            "и \"other\"");
    return s;
}

}  // namespace

QString PipeMaterialKey(PipeMaterial material)
{
    switch (material) {
    case PipeMaterial::Steel:
        return QStringLiteral("steel");
    case PipeMaterial::Stainless:
        return QStringLiteral("stainless");
    case PipeMaterial::PE:
        return QStringLiteral("PE");
    case PipeMaterial::PvcU:
        return QStringLiteral("PVC-U");
    case PipeMaterial::Other:
        break;
    }
    return QStringLiteral("other");
}

bool NominalOf(const QString& size, QString& prefix, double& value)
{
    qsizetype at = 0;
    SkipSpaces(size, at);
    const qsizetype letters = at;
    while (at < size.size() && size[at].isLetter()) ++at;
    prefix = size.mid(letters, at - letters);
    SkipSpaces(size, at);
    double whole = 0;
    if (!ReadDigits(size, at, whole)) return false;
    value = whole;
    if (at < size.size() && (size[at] == '.' || size[at] == ',')) {
        // A decimal: 1.5
        ++at;
        const qsizetype start = at;
        double digits = 0;
        if (!ReadDigits(size, at, digits)) return false;
        value = whole + digits / std::pow(10.0, double(at - start));
    } else {
        // A fraction, alone or after a whole number: 1/2, 1 1/2
        qsizetype next = at;
        SkipSpaces(size, next);
        double numerator = whole, denominator = 0;
        const bool mixed = next > at && ReadDigits(size, next, numerator);
        const qsizetype slash = mixed ? next : at;
        if (slash < size.size() && size[slash] == '/') {
            qsizetype below = slash + 1;
            if (!ReadDigits(size, below, denominator) || denominator == 0) return false;
            value = (mixed ? whole : 0) + numerator / denominator;
            at = below;
        }
    }
    SkipSpaces(size, at);
    return at == size.size();
}

QString PipeSizeProblem(const PipeSize& s)
{
    if (s.name.isEmpty()) return QCoreApplication::translate("PipeTable", "не задано название");
    for (const QString* text : {&s.name, &s.standard, &s.size, &s.series})
        if (text->size() > MaxOutsideTextLength)
            return QCoreApplication::translate("PipeTable", "название, стандарт, размер или ряд длиннее %1 знаков")
                .arg(MaxOutsideTextLength);
    if (s.standard.isEmpty()) return QCoreApplication::translate("PipeTable", "не задан стандарт");
    QString prefix;
    double nominal = 0;
    if (!NominalOf(s.size, prefix, nominal))
        return QCoreApplication::translate("PipeTable",
                                           "размер «%1» должен быть числом, можно после букв: 150, DN150, NPS 1 1/2")
            .arg(ShownOutsideText(s.size));
    if (!(s.outer > 0 && s.outer <= MaxPipeOuterDiameter))
        return QCoreApplication::translate("PipeTable", "наружный диаметр %1 мм вне пределов 0–%2 мм")
            .arg(QString::number(s.outer, 'g', 10), QString::number(MaxPipeOuterDiameter));
    if (!(s.wall > 0 && 2 * s.wall < s.outer))
        return QCoreApplication::translate("PipeTable",
                                           "толщина стенки %1 мм должна быть больше нуля и меньше половины диаметра")
            .arg(QString::number(s.wall, 'g', 10));
    return {};
}

PipeFile ParsePipeFile(const QByteArray& json)
{
    PipeFile file;
    QJsonDocument doc;
    if (!ParseStrictJson(json, doc, file.error)) return file;
    const QJsonObject root = doc.object();
    if (!doc.isObject() || root.value("format").toString() != QLatin1String(FormatName)) {
        file.error = QCoreApplication::translate("PipeTable", "это не таблица труб (нет \"format\": \"%1\")")
                         .arg(QLatin1String(FormatName));
        return file;
    }
    if (!root.value("version").isDouble() || root.value("version").toDouble() < 1) {
        file.error = QCoreApplication::translate("PipeTable", "не указана версия формата");
        return file;
    }
    if (root.value("version").toDouble() >= FormatVersion + 1) {
        file.error =
            QCoreApplication::translate("PipeTable", "файл записан более новой версией программы (версия формата %1)")
                .arg(root.value("version").toDouble());
        return file;
    }
    if (!root.value("sizes").isArray()) {
        file.error = QCoreApplication::translate("PipeTable", "нет списка \"sizes\"");
        return file;
    }
    const QJsonValue standards = root.value("standards");
    if (!standards.isUndefined() && !standards.isArray()) {
        file.error = QCoreApplication::translate("PipeTable", "\"standards\" должно быть списком");
        return file;
    }
    for (const QJsonValue entry : standards.toArray()) {
        const QJsonObject o = entry.toObject();
        PipeStandard standard{o.value("standard").toString().trimmed(), o.value("title").toString(),
                              o.value("source").toString()};
        if (!entry.isObject() || standard.standard.isEmpty()) {
            file.error =
                QCoreApplication::translate("PipeTable", "в списке \"standards\" у записи нет поля «standard»");
            return file;
        }
        for (const QString* text : {&standard.standard, &standard.title, &standard.source})
            if (text->size() > MaxOutsideTextLength) {
                file.error =
                    QCoreApplication::translate("PipeTable", "Стандарт «%1»: название или источник длиннее %2 знаков")
                        .arg(ShownOutsideText(standard.standard))
                        .arg(MaxOutsideTextLength);
                return file;
            }
        file.standards.push_back(std::move(standard));
    }
    const QJsonArray entries = root.value("sizes").toArray();
    file.sizes.reserve(size_t(entries.size()));
    // Names seen so far: one look-up each, so a long file is checked in linear time.
    QSet<QString> seen;
    seen.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QString error;
        PipeSize size = ReadSize(entries[i], error);
        const QString label = size.name.isEmpty()
            ? QCoreApplication::translate("PipeTable", "Размер №%1").arg(i + 1)
            : QCoreApplication::translate("PipeTable", "Размер «%1»").arg(ShownOutsideText(size.name));
        if (error.isEmpty()) error = PipeSizeProblem(size);
        if (error.isEmpty() && seen.contains(NameKey(size.name)))
            error = QCoreApplication::translate("PipeTable", "название уже занято");
        if (!error.isEmpty()) {
            file.error = label + QStringLiteral(": ") + error;
            file.sizes.clear();
            file.standards.clear();
            return file;
        }
        seen.insert(NameKey(size.name));
        file.sizes.push_back(std::move(size));
    }
    return file;
}

PipeFile ReadPipeFile(const QString& path)
{
    PipeFile file;
    QByteArray bytes;
    QString reason;
    if (!ReadPlainFile(path, PipeTableFileKind, bytes, reason)) {
        // Only a file that is not there at all is "missing"; a dangling link or a FIFO is an error.
        file.missing = !QFileInfo(path).isSymLink() && !QFileInfo::exists(path);
        if (!file.missing) file.error = reason;
        return file;
    }
    return ParsePipeFile(bytes);
}

QString PipeLibrary::ShippedFilePath() { return DataFolder() + QLatin1String(FileName); }

QString PipeLibrary::UserFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QLatin1String(FileName));
}

void PipeLibrary::Load(const QString& shippedPath, const QString& userPath)
{
    shippedPath_ = shippedPath;
    userPath_ = userPath;
    PipeFile shipped = ReadPipeFile(shippedPath);
    shippedError_ = shipped.missing ? QCoreApplication::translate("PipeTable", "файл не найден") : shipped.error;
    PipeFile user = ReadPipeFile(userPath);
    userError_ = user.error;

    // The user's sizes by name (unique in a file that was read), for one look-up per shipped one.
    QHash<QString, size_t> userByName;
    userByName.reserve(qsizetype(user.sizes.size()));
    for (size_t i = 0; i < user.sizes.size(); ++i) userByName.insert(NameKey(user.sizes[i].name), i);
    std::vector<bool> merged(user.sizes.size(), false);
    sizes_.clear();
    sizes_.reserve(shipped.sizes.size() + user.sizes.size());
    for (PipeSize& size : shipped.sizes) {
        const auto found = userByName.constFind(NameKey(size.name));
        if (found != userByName.cend()) {
            sizes_.push_back(user.sizes[*found]);
            merged[*found] = true;
        } else {
            sizes_.push_back(std::move(size));
        }
    }
    for (size_t i = 0; i < user.sizes.size(); ++i)
        if (!merged[i]) sizes_.push_back(std::move(user.sizes[i]));
    standards_ = std::move(shipped.standards);
    // A user's description of a standard stands over the shipped one.
    for (PipeStandard& standard : user.standards) {
        auto same = std::find_if(standards_.begin(), standards_.end(),
                                 [&](const PipeStandard& s) { return s.standard == standard.standard; });
        if (same != standards_.end())
            *same = std::move(standard);
        else
            standards_.push_back(std::move(standard));
    }
    index_.clear();
    index_.reserve(qsizetype(sizes_.size()));
    for (size_t i = 0; i < sizes_.size(); ++i) index_.insert(NameKey(sizes_[i].name), i);
}

const PipeSize* PipeLibrary::Find(const QString& name) const
{
    const auto found = index_.constFind(NameKey(name));
    return found == index_.cend() ? nullptr : &sizes_[*found];
}

QStringList PipeLibrary::Standards() const
{
    QStringList standards;
    QSet<QString> seen;
    for (const PipeSize& size : sizes_)
        if (!seen.contains(size.standard)) {
            seen.insert(size.standard);
            standards << size.standard;
        }
    return standards;
}

QString PipeLibrary::SourceOf(const QString& standard) const
{
    for (const PipeStandard& s : standards_)
        if (s.standard == standard) return s.source;
    return {};
}

QString PipeLibrary::Problems() const
{
    QStringList lines;
    if (!shippedError_.isEmpty())
        lines << QCoreApplication::translate("PipeTable", "Таблица труб %1 не прочитана: %2.")
                     .arg(QDir::toNativeSeparators(shippedPath_), shippedError_);
    if (const QString user = UserProblem(); !user.isEmpty()) lines << user;
    return lines.join('\n');
}

QString PipeLibrary::UserProblem() const
{
    if (userError_.isEmpty()) return {};
    return QCoreApplication::translate(
               "PipeTable",
               "Таблица труб пользователя %1 не прочитана: %2. Используются только встроенные таблицы; файл "
               "оставлен без изменений, исправьте его.")
        .arg(QDir::toNativeSeparators(userPath_), userError_);
}
