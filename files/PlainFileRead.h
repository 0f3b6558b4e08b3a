#pragma once
// Reading the files a user names (projects, material lists, textures): only regular files,
// refused at once otherwise. A FIFO, a device (/dev/zero) or a link to one would make the
// program wait or read for ever; a size limit that no real file of the kind reaches stops an
// endless or absurd file before it fills the memory.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What is read and how large it may be, for the messages: "проекта", "списка материалов"...
struct PlainFileKind {
    const char* genitive;  // "ни у одного настоящего <genitive>"
    qint64 maxBytes;
};

inline constexpr PlainFileKind ProjectFileKind{QT_TRANSLATE_NOOP("PlainFileRead", "проекта"), qint64(16) << 20};
inline constexpr PlainFileKind MaterialFileKind{QT_TRANSLATE_NOOP("PlainFileRead", "списка материалов"),
                                                qint64(16) << 20};
inline constexpr PlainFileKind PipeTableFileKind{QT_TRANSLATE_NOOP("PlainFileRead", "таблицы труб"), qint64(16) << 20};
inline constexpr PlainFileKind PipeListFileKind{QT_TRANSLATE_NOOP("PlainFileRead", "списка труб"), qint64(16) << 20};
inline constexpr PlainFileKind TextureFileKind{QT_TRANSLATE_NOOP("PlainFileRead", "изображения"), qint64(256) << 20};

// Reads path whole. False with the reason, in Russian, without the file name.
bool ReadPlainFile(const QString& path, const PlainFileKind& kind, QByteArray& bytes, QString& reason);

// Why path cannot be read as a plain file of the kind, asked by readers that open it by name
// themselves (the picture decoders); empty when it can.
QString PlainFileProblem(const QString& path, const PlainFileKind& kind);
