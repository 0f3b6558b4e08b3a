#include "TextureImage.h"

#include "files/PlainFileRead.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// What the decoders say while one picture is read on this thread: their complaints about the
// data. Other threads' messages go where they went before.
QStringList* decoderMessages = nullptr;
QThread* readingThread = nullptr;
QtMessageHandler previousHandler = nullptr;

void CollectDecoderMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (QThread::currentThread() == readingThread)
        decoderMessages->append(text.trimmed());
    else
        previousHandler(type, context, text);
}

QString Megabytes(qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); }

}  // namespace

TextureImage ReadTextureImage(const QString& path, int maxSide)
{
    TextureImage result;
    // Only a plain file, read here whole: a FIFO or a device (/dev/zero) would make the decoder
    // wait or read for ever, and the decoder opens nothing itself.
    QByteArray bytes;
    if (!ReadPlainFile(path, TextureFileKind, bytes, result.problem)) return result;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // A drawing, not a picture: an SVG's <image> would make its reader open any file the user can
    // read (a FIFO that never answers, a picture from elsewhere on the disk carried into an
    // exported scene) past the checks above. Textures are raster pictures only, by their
    // contents and by their name.
    const auto drawing = [](const QByteArray& format) { return format == "svg" || format == "svgz"; };
    const QByteArray named = QFileInfo(path).suffix().toLower().toLatin1();
    if (drawing(QImageReader::imageFormat(&buffer)) || drawing(named)) {
        result.problem = QCoreApplication::translate(
            "TextureImage",
            "рисунок SVG не берётся текстурой (он может ссылаться на другие файлы): нужен растровый "
            "рисунок, например PNG или JPEG");
        return result;
    }
    // The extension is a hint (a TGA has no mark of its own); the contents decide.
    QImageReader reader(&buffer, named);
    if (!reader.canRead()) {
        result.problem = QCoreApplication::translate("TextureImage", "формат файла не распознан или файл повреждён");
        return result;
    }
    const QSize size = reader.size();
    if (size.isValid()) {
        const qint64 bytes = qint64(size.width()) * size.height() * 4;
        if (bytes > TextureDecodeLimitBytes) {
            result.problem =
                QCoreApplication::translate("TextureImage",
                                            "изображение %1 × %2 пикселей слишком велико: для чтения нужно %3 МБ "
                                            "памяти, допускается не больше %4 МБ")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(Megabytes(bytes), Megabytes(TextureDecodeLimitBytes));
            return result;
        }
        const int longest = std::max(size.width(), size.height());
        if (longest > maxSide) {
            const double k = double(maxSide) / longest;
            reader.setScaledSize(QSize(std::max(1, int(std::lround(size.width() * k))),
                                       std::max(1, int(std::lround(size.height() * k)))));
        }
    }
    // Room for 64-bit pixel formats as well; the size was checked above.
    reader.setAllocationLimit(int(2 * TextureDecodeLimitBytes >> 20));

    QStringList messages;
    decoderMessages = &messages;
    readingThread = QThread::currentThread();
    previousHandler = qInstallMessageHandler(CollectDecoderMessage);
    result.image = reader.read();
    qInstallMessageHandler(previousHandler);

    if (result.image.isNull()) {
        result.problem = QCoreApplication::translate("TextureImage", "не удалось прочитать изображение (%1)")
                             .arg(reader.errorString());
        return result;
    }
    // A picture larger than maxSide whose size the header did not tell.
    if (std::max(result.image.width(), result.image.height()) > maxSide)
        result.image = result.image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!messages.isEmpty())
        result.problem =
            QCoreApplication::translate("TextureImage",
                                        "файл повреждён или обрезан (%1): недостающая часть изображения заполнена "
                                        "декодером")
                .arg(messages.join(QStringLiteral("; ")));
    return result;
}
