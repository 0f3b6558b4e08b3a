#include "ProjectFile.h"

#include "files/PlainFileRead.h"
#include "files/SafeWrite.h"
#include "files/StrictJson.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <type_traits>

namespace {

const QString ProjectSection = QStringLiteral("project");
const QString SceneSection = QStringLiteral("scene");
const QString TexturesSection = QStringLiteral("textures");
const QString ViewSection = QStringLiteral("view");

QString SyntaxReason(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject: return QStringLiteral("пропущена запятая или объект не закрыт");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("нет двоеточия после имени");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("массив не закрыт");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("нет запятой между значениями");
    case QJsonParseError::IllegalValue: return QStringLiteral("недопустимое значение");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("файл обрывается на числе");
    case QJsonParseError::IllegalNumber: return QStringLiteral("недопустимое число");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("недопустимая escape-последовательность");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("текст не в кодировке UTF-8");
    case QJsonParseError::UnterminatedString: return QStringLiteral("строка не закрыта");
    case QJsonParseError::MissingObject: return QStringLiteral("ожидался объект");
    case QJsonParseError::DeepNesting: return QStringLiteral("слишком глубокая вложенность");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("документ слишком велик");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("лишний текст после конца документа");
    case QJsonParseError::NoError: break;
    }
    return QStringLiteral("ошибка синтаксиса JSON");
}

QString KeyName(const QString& section, const QString& key)
{
    return QStringLiteral("«%1» в разделе «%2»").arg(key, section);
}

// The section as an object; a missing section is an empty one.
bool Section(const QJsonObject& root, const QString& name, QJsonObject& section, QString& reason)
{
    const QJsonValue value = root.value(name);
    if (value.isUndefined()) return true;
    if (!value.isObject()) {
        reason = QStringLiteral("раздел «%1» должен быть объектом { ... }").arg(name);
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
        if (it->isBool()) controls.insert(it.key(), it->toBool());
        else if (it->isDouble()) controls.insert(it.key(), it->toDouble());
        else if (it->isString()) controls.insert(it.key(), it->toString());
        else controls.insert(it.key(), OtherJsonValue{});
    }
    return true;
}

bool ReadTextures(const QJsonObject& root, const QDir& folder, QMap<QString, QString>& textures, QString& reason)
{
    QJsonObject section;
    if (!Section(root, TexturesSection, section, reason)) return false;
    for (const char* key : ProjectFormat::TextureKeys) {
        const QJsonValue value = section.value(QLatin1String(key));
        if (value.isUndefined()) continue;
        if (!value.isNull() && !value.isString()) {
            reason = QStringLiteral("%1 должно быть именем файла в кавычках или null").arg(KeyName(TexturesSection, key));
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
            reason = QStringLiteral("%1 должно быть числом").arg(KeyName(ViewSection, key));
            return false;
        }
        view.insert(key, value.toDouble());
    }
    return true;
}

bool CheckFormat(const QJsonObject& root, QString& reason)
{
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(ProjectFormat::Name)) {
        reason = QStringLiteral("это не проект программы: нет строки \"format\": \"%1\"").arg(ProjectFormat::Name);
        return false;
    }
    static const QRegularExpression versionPattern(QStringLiteral("^(\\d{1,6})\\.(\\d{1,6})$"));
    const QJsonValue version = root.value(QStringLiteral("version"));
    const QRegularExpressionMatch match = versionPattern.match(version.toString());
    if (!version.isString() || !match.hasMatch() || match.captured(1).toInt() < 1) {
        reason = QStringLiteral("неверный номер версии формата: ожидалась строка вида \"%1.%2\"")
                     .arg(ProjectFormat::Major)
                     .arg(ProjectFormat::Minor);
        return false;
    }
    if (match.captured(1).toInt() > ProjectFormat::Major) {
        reason = QStringLiteral("проект записан более новой версией программы (формат %1, эта версия читает %2.x)")
                     .arg(version.toString())
                     .arg(ProjectFormat::Major);
        return false;
    }
    return true;
}

QJsonObject ControlsObject(const ControlValues& controls)
{
    QJsonObject object;
    for (auto it = controls.begin(); it != controls.end(); ++it)
        object.insert(it.key(), std::visit(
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
    const bool outside = relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")) ||
                         QDir::isAbsolutePath(relative);
    return outside ? QDir::cleanPath(QDir::fromNativeSeparators(fileName)) : relative;
}

}  // namespace

QString ProjectFormat::DialogFilter()
{
    return QStringLiteral("Проекты (*%1);;Все файлы (*)").arg(Extension);
}

QString ProjectLoadError(const QString& fileName, const QString& reason)
{
    return QStringLiteral("Не удалось загрузить проект «%1»:\n%2").arg(QDir::toNativeSeparators(fileName), reason);
}

bool ParseProject(const QByteArray& json, const QDir& folder, ProjectData& data, QString& reason)
{
    if (json.trimmed().isEmpty()) {
        reason = QStringLiteral("файл пуст");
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
        reason = QStringLiteral("ошибка в строке %1: %2").arg(line).arg(SyntaxReason(parseError.error));
        return false;
    }
    if (!document.isObject()) {
        reason = QStringLiteral("в файле нет объекта { ... } проекта");
        return false;
    }
    const QJsonObject root = document.object();
    ProjectData read;
    if (!CheckFormat(root, reason) || !ReadControls(root, ProjectSection, read.project, reason) ||
        !ReadControls(root, SceneSection, read.scene, reason) ||
        !ReadTextures(root, folder, read.textures, reason) || !ReadView(root, read.view, reason))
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
    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(ProjectFormat::Name));
    root.insert(QStringLiteral("version"), QStringLiteral("%1.%2").arg(ProjectFormat::Major).arg(ProjectFormat::Minor));
    root.insert(ProjectSection, ControlsObject(data.project));
    root.insert(SceneSection, ControlsObject(data.scene));
    QJsonObject textures;
    for (auto it = data.textures.begin(); it != data.textures.end(); ++it)
        textures.insert(it.key(), it->isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(StoredTextureName(*it, folder)));
    root.insert(TexturesSection, textures);
    QJsonObject view;
    for (auto it = data.view.begin(); it != data.view.end(); ++it) view.insert(it.key(), *it);
    root.insert(ViewSection, view);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool WriteProjectFile(const QString& fileName, const ProjectData& data, QString& error)
{
    QString reason;
    if (WriteFileWhole(fileName, ProjectToJson(data, QFileInfo(fileName).absoluteDir()), reason)) return true;
    error = QStringLiteral("Не удалось сохранить проект «%1»:\n%2\nПрежний файл, если он был, не изменён.")
                .arg(QDir::toNativeSeparators(fileName), reason);
    return false;
}

QString WithProjectExtension(const QString& fileName)
{
    const QLatin1String extension(ProjectFormat::Extension);
    return fileName.endsWith(extension, Qt::CaseInsensitive) ? fileName : fileName + extension;
}
