#include "ProjectFile.h"

#include "ProjectMigrations.h"

#include "files/PlainFileRead.h"
#include "files/SafeWrite.h"
#include "files/StrictJson.h"
#include "model/ProjectDocument.h"
#include "model/SceneTexture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

const QString ProjectSection = QStringLiteral("project");
const QString SceneSection = QStringLiteral("scene");
const QString TexturesSection = QStringLiteral("textures");
const QString ViewSection = QStringLiteral("view");
const QString DocumentSection = QStringLiteral("document");

QString SyntaxReason(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QCoreApplication::translate("ProjectFile", "пропущена запятая или объект не закрыт");
    case QJsonParseError::MissingNameSeparator:
        return QCoreApplication::translate("ProjectFile", "нет двоеточия после имени");
    case QJsonParseError::UnterminatedArray:
        return QCoreApplication::translate("ProjectFile", "массив не закрыт");
    case QJsonParseError::MissingValueSeparator:
        return QCoreApplication::translate("ProjectFile", "нет запятой между значениями");
    case QJsonParseError::IllegalValue:
        return QCoreApplication::translate("ProjectFile", "недопустимое значение");
    case QJsonParseError::TerminationByNumber:
        return QCoreApplication::translate("ProjectFile", "файл обрывается на числе");
    case QJsonParseError::IllegalNumber:
        return QCoreApplication::translate("ProjectFile", "недопустимое число");
    case QJsonParseError::IllegalEscapeSequence:
        return QCoreApplication::translate("ProjectFile", "недопустимая escape-последовательность");
    case QJsonParseError::IllegalUTF8String:
        return QCoreApplication::translate("ProjectFile", "текст не в кодировке UTF-8");
    case QJsonParseError::UnterminatedString:
        return QCoreApplication::translate("ProjectFile", "строка не закрыта");
    case QJsonParseError::MissingObject:
        return QCoreApplication::translate("ProjectFile", "ожидался объект");
    case QJsonParseError::DeepNesting:
        return QCoreApplication::translate("ProjectFile", "слишком глубокая вложенность");
    case QJsonParseError::DocumentTooLarge:
        return QCoreApplication::translate("ProjectFile", "документ слишком велик");
    case QJsonParseError::GarbageAtEnd:
        return QCoreApplication::translate("ProjectFile", "лишний текст после конца документа");
    case QJsonParseError::NoError:
        break;
    }
    return QCoreApplication::translate("ProjectFile", "ошибка синтаксиса JSON");
}

QString KeyName(const QString& section, const QString& key)
{
    return QCoreApplication::translate("ProjectFile", "«%1» в разделе «%2»").arg(key, section);
}

// The section as an object; a missing section is an empty one.
bool Section(const QJsonObject& root, const QString& name, QJsonObject& section, QString& reason)
{
    const QJsonValue value = root.value(name);
    if (value.isUndefined()) return true;
    if (!value.isObject()) {
        reason = QCoreApplication::translate("ProjectFile", "раздел «%1» должен быть объектом { ... }").arg(name);
        return false;
    }
    section = value.toObject();
    return true;
}

bool ReadControls(const QJsonObject& root, const QString& name, ControlValues& controls, QString& reason)
{
    QJsonObject section;
    if (!Section(root, name, section, reason)) return false;
    for (auto it = section.begin(); it != section.end(); ++it) {
        if (it->isBool())
            controls.insert(it.key(), it->toBool());
        else if (it->isDouble())
            controls.insert(it.key(), it->toDouble());
        else if (it->isString())
            controls.insert(it.key(), it->toString());
        else
            controls.insert(it.key(), OtherJsonValue{it->isNull()});
    }
    return true;
}

bool ReadTextures(const QJsonObject& root, const QDir& folder, QMap<QString, QString>& textures, QString& reason)
{
    QJsonObject section;
    if (!Section(root, TexturesSection, section, reason)) return false;
    for (const SceneTextureRow& row : SceneTextureRows) {
        const char* key = row.key;
        const QJsonValue value = section.value(QLatin1String(key));
        if (value.isUndefined()) continue;
        if (!value.isNull() && !value.isString()) {
            reason = QCoreApplication::translate("ProjectFile", "%1 должно быть именем файла в кавычках или null")
                         .arg(KeyName(TexturesSection, key));
            return false;
        }
        const QString name = value.toString();
        textures.insert(key, name.isEmpty() ? QString() : QDir::cleanPath(folder.absoluteFilePath(name)));
    }
    return true;
}

bool ReadView(const QJsonObject& root, QMap<QString, double>& view, QString& reason)
{
    QJsonObject section;
    if (!Section(root, ViewSection, section, reason)) return false;
    for (const char* key : ProjectFormat::ViewKeys) {
        const QJsonValue value = section.value(QLatin1String(key));
        if (value.isUndefined()) continue;
        if (!value.isDouble()) {
            reason = QCoreApplication::translate("ProjectFile", "%1 должно быть числом").arg(KeyName(ViewSection, key));
            return false;
        }
        view.insert(key, value.toDouble());
    }
    return true;
}

// The document's texts; keys this version does not know are skipped.
bool ReadDocument(const QJsonObject& root, QMap<QString, QString>& document, QString& reason)
{
    QJsonObject section;
    if (!Section(root, DocumentSection, section, reason)) return false;
    for (const DocumentField& field : DocumentFields) {
        const QJsonValue value = section.value(QLatin1String(field.key));
        if (value.isUndefined() || value.isNull()) continue;
        if (!value.isString()) {
            reason = QCoreApplication::translate("ProjectFile", "%1 должно быть текстом в кавычках")
                         .arg(KeyName(DocumentSection, field.key));
            return false;
        }
        document.insert(field.key, value.toString());
    }
    return true;
}

// The format's name and the version's form; fileMajor receives the major version.
bool CheckFormat(const QJsonObject& root, int& fileMajor, QString& reason)
{
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(ProjectFormat::Name)) {
        reason = QCoreApplication::translate("ProjectFile", "это не проект программы: нет строки \"format\": \"%1\"")
                     .arg(ProjectFormat::Name);
        return false;
    }
    static const QRegularExpression versionPattern(QStringLiteral("^(\\d{1,6})\\.(\\d{1,6})$"));
    const QJsonValue version = root.value(QStringLiteral("version"));
    const QRegularExpressionMatch match = versionPattern.match(version.toString());
    if (!version.isString() || !match.hasMatch() || match.captured(1).toInt() < 1) {
        reason =
            QCoreApplication::translate("ProjectFile", "неверный номер версии формата: ожидалась строка вида \"%1.%2\"")
                .arg(ProjectFormat::Major)
                .arg(ProjectFormat::Minor);
        return false;
    }
    fileMajor = match.captured(1).toInt();
    return true;
}

QJsonObject ControlsObject(const ControlValues& controls)
{
    QJsonObject object;
    for (auto it = controls.begin(); it != controls.end(); ++it)
        object.insert(it.key(),
                      std::visit(
                          [](const auto& value) {
                              if constexpr (std::is_same_v<std::decay_t<decltype(value)>, OtherJsonValue>)
                                  return QJsonValue(QJsonValue::Null);
                              else
                                  return QJsonValue(value);
                          },
                          *it));
    return object;
}

// Beside or under the project: relative with '/' separators, so the project and its
// pictures move together; elsewhere absolute.
QString StoredTextureName(const QString& fileName, const QDir& folder)
{
    const QString relative = folder.relativeFilePath(fileName);
    const bool outside =
        relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative);
    return outside ? QDir::cleanPath(QDir::fromNativeSeparators(fileName)) : relative;
}

}  // namespace

QString ProjectFormat::DialogFilter()
{
    return QCoreApplication::translate("ProjectFile", "Проекты (*%1);;Все файлы (*)").arg(Extension);
}

QString ProjectLoadError(const QString& fileName, const QString& reason)
{
    return QCoreApplication::translate("ProjectFile", "Не удалось загрузить проект «%1»:\n%2")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

bool ParseProject(const QByteArray& json, const QDir& folder, ProjectData& data, QString& reason)
{
    if (json.trimmed().isEmpty()) {
        reason = QCoreApplication::translate("ProjectFile", "файл пуст");
        return false;
    }
    if (QString problem = StrictJsonProblem(json); !problem.isEmpty()) {
        reason = problem;
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(WithoutUtf8Mark(json), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const qsizetype line = json.left(parseError.offset).count('\n') + 1;
        reason = QCoreApplication::translate("ProjectFile", "ошибка в строке %1: %2")
                     .arg(line)
                     .arg(SyntaxReason(parseError.error));
        return false;
    }
    if (!document.isObject()) {
        reason = QCoreApplication::translate("ProjectFile", "в файле нет объекта { ... } проекта");
        return false;
    }
    // A file of an older major version is rewritten as this version writes it before its keys
    // are read; a newer one is refused there.
    QJsonObject root = document.object();
    int fileMajor = 0;
    if (!CheckFormat(root, fileMajor, reason) || !MigrateProject(root, fileMajor, reason)) return false;
    ProjectData read;
    if (!ReadControls(root, ProjectSection, read.project, reason) ||
        !ReadControls(root, SceneSection, read.scene, reason) || !ReadTextures(root, folder, read.textures, reason) ||
        !ReadView(root, read.view, reason) || !ReadDocument(root, read.document, reason))
        return false;
    data = std::move(read);
    return true;
}

bool ReadProjectFile(const QString& fileName, ProjectData& data, QString& error)
{
    QByteArray json;
    QString reason;
    if (ReadPlainFile(fileName, ProjectFileKind, json, reason) &&
        ParseProject(json, QFileInfo(fileName).absoluteDir(), data, reason))
        return true;
    error = ProjectLoadError(fileName, reason);
    return false;
}

QByteArray ProjectToJson(const ProjectData& data, const QDir& folder)
{
    QJsonObject textures;
    for (auto it = data.textures.begin(); it != data.textures.end(); ++it)
        textures.insert(it.key(),
                        it->isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(StoredTextureName(*it, folder)));
    QJsonObject view;
    for (auto it = data.view.begin(); it != data.view.end(); ++it) view.insert(it.key(), *it);
    QJsonObject document;
    for (auto it = data.document.begin(); it != data.document.end(); ++it) document.insert(it.key(), *it);
    // "format" and "version" first, then the sections, each with its keys in alphabetical
    // order: a reader sees at once what the file is, and two saves compare line by line.
    std::vector<std::pair<QString, QJsonValue>> members = {
        {QStringLiteral("format"), QLatin1String(ProjectFormat::Name)},
        {QStringLiteral("version"), QStringLiteral("%1.%2").arg(ProjectFormat::Major).arg(ProjectFormat::Minor)},
        {ProjectSection, ControlsObject(data.project)},
        {SceneSection, ControlsObject(data.scene)},
        {TexturesSection, textures},
        {ViewSection, view},
    };
    if (!document.isEmpty()) members.emplace_back(DocumentSection, document);
    QByteArray json = "{\n";
    for (const auto& [key, value] : members) {
        // A value alone is written as the one element of an array, less the brackets.
        QByteArray text = value.isObject()
            ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented).trimmed()
            : QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        text.replace('\n', "\n    ");
        json += "    " + QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + ": " + text;
        json += &value == &members.back().second ? "\n" : ",\n";
    }
    return json + "}\n";
}

bool WriteProjectFile(const QString& fileName, const ProjectData& data, QString& error)
{
    QString reason;
    if (WriteFileWhole(fileName, ProjectToJson(data, QFileInfo(fileName).absoluteDir()), reason)) return true;
    error = QCoreApplication::translate("ProjectFile",
                                        "Не удалось сохранить проект «%1»:\n%2\nПрежний файл, если он был, не изменён.")
                .arg(QDir::toNativeSeparators(fileName), reason);
    return false;
}

QString WithProjectExtension(const QString& fileName)
{
    const QLatin1String extension(ProjectFormat::Extension);
    return fileName.endsWith(extension, Qt::CaseInsensitive) ? fileName : fileName + extension;
}
