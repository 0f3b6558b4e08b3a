#include "PictureExport.h"

#include "PictureSizeBox.h"
#include "engine/ScenePicture.h"
#include "files/SafeWrite.h"
#include "model/Params.h"
#include "platform/qt/ProgramCaption.h"
#include "project/AppSettings.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include <stb_image_write.h>

#include <vector>

std::optional<PictureFileType> PictureFileTypeForFilter(int filterIndex)
{
    switch (filterIndex) {
    case 0:
    case 1: return PictureFileType{D3DXIFF_BMP, QStringLiteral(".bmp")};
    case 2: return PictureFileType{D3DXIFF_JPG, QStringLiteral(".jpg")};
    case 3: return PictureFileType{D3DXIFF_PNG, QStringLiteral(".png")};
    case 4: return PictureFileType{D3DXIFF_DIB, QStringLiteral(".dib")};
    case 5: return PictureFileType{D3DXIFF_TGA, QStringLiteral(".tga")};
    default: return std::nullopt;
    }
}

int FilterIndexForName(const QString& fileName)
{
    const QString suffix = QStringLiteral(".") + QFileInfo(fileName).suffix().toLower();
    for (int index = 1;; ++index) {
        const auto type = PictureFileTypeForFilter(index);
        if (!type) return 0;
        if (type->extension == suffix) return index;
    }
}

QString ReplaceExtension(const QString& fileName, const QString& extension)
{
    const int nameStart = fileName.lastIndexOf(u'/') + 1;
    const int dot = fileName.lastIndexOf(u'.');
    const QString stem = dot >= nameStart ? fileName.left(dot) : fileName;
    return stem + extension;
}

namespace {

bool EncodeWithQt(const Surface& surface, const char* format, QByteArray& bytes, QString& error)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (qstrcmp(format, "jpeg") == 0) writer.setQuality(90);  // keeps thin lines and text readable
    if (writer.write(PictureImage(surface))) return true;  // opaque, as the panel shows it
    error = QCoreApplication::translate("PictureExport", "не удалось закодировать изображение (%1)").arg(writer.errorString());
    return false;
}

void AppendTgaChunk(void* context, void* data, int size)
{
    static_cast<QByteArray*>(context)->append(static_cast<const char*>(data), size);
}

bool EncodeTga(const Surface& surface, QByteArray& bytes, QString& error)
{
    std::vector<unsigned char> rgb(static_cast<std::size_t>(surface.width) * surface.height * 3);
    std::size_t i = 0;
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            const uint32_t pixel = surface.At(x, y);
            rgb[i++] = static_cast<unsigned char>(pixel >> 16);
            rgb[i++] = static_cast<unsigned char>(pixel >> 8);
            rgb[i++] = static_cast<unsigned char>(pixel);
        }
    }
    stbi_write_tga_with_rle = 0;  // plain true-colour TGA: the form every reader accepts
    if (stbi_write_tga_to_func(AppendTgaChunk, &bytes, surface.width, surface.height, 3, rgb.data())) return true;
    error = QCoreApplication::translate("PictureExport", "не удалось закодировать изображение TGA");
    return false;
}

}  // namespace

bool EncodePicture(const Surface& surface, int32_t format, QByteArray& bytes, QString& error)
{
    switch (format) {
    case D3DXIFF_BMP:
    case D3DXIFF_DIB: return EncodeWithQt(surface, "bmp", bytes, error);
    case D3DXIFF_JPG: return EncodeWithQt(surface, "jpeg", bytes, error);
    case D3DXIFF_PNG: return EncodeWithQt(surface, "png", bytes, error);
    case D3DXIFF_TGA: return EncodeTga(surface, bytes, error);
    default: error = QCoreApplication::translate("PictureExport", "неизвестный формат изображения %1").arg(format); return false;
    }
}

bool WritePicture(const Surface& surface, const QString& fileName, int32_t format, QString& error)
{
    if (surface.width <= 0 || surface.height <= 0 ||
        surface.pixels.size() != static_cast<std::size_t>(surface.width) * surface.height) {
        error = QCoreApplication::translate("PictureExport", "нет изображения");
        return false;
    }
    // Encoded in memory first: a failure of the file is then the file's, with its own reason,
    // not an encoder's "unknown error".
    QByteArray bytes;
    if (!EncodePicture(surface, format, bytes, error)) return false;
    return WriteFileWhole(fileName, bytes, error);
}

QString PictureExporter::SaveToFileMenuClick(QSize defaultSize, int maxSide)
{
    SaveDialogRequest request;
    request.title = QCoreApplication::translate("PictureExport", "Сохранить картинку в файл");
    request.fileName = dialogFileName_;
    request.filters = QStringList{QStringLiteral("*.bmp (*.bmp)"), QStringLiteral("*.jpg (*.jpg)"),
                                  QStringLiteral("*.png (*.png)"), QStringLiteral("*.dib (*.dib)"),
                                  QStringLiteral("*.tga (*.tga)")};
    request.filterIndex = filterIndex_;
    request.maxPictureSide = maxSide;
    request.pictureSize = chosenHeight_ > 0 && defaultSize.height() > 0
                              ? DefaultPictureSize(defaultSize, chosenHeight_, maxSide)
                              : defaultSize;

    SaveDialogAnswer answer;
    if (dialogs_.chooseFile && dialogs_.chooseFile(request, answer)) {
        // A typed extension of a known format chooses the format; any other gets the filter's.
        if (const int typed = FilterIndexForName(answer.fileName); typed > 0) answer.filterIndex = typed;
        const auto type = PictureFileTypeForFilter(answer.filterIndex);
        const QString finalName = type ? ReplaceExtension(answer.fileName, type->extension) : answer.fileName;
        // Replacing a file needs the user's word; "no" leaves everything as a cancel does.
        const bool declined = type && QFileInfo::exists(finalName) && dialogs_.confirmOverwrite &&
                              !dialogs_.confirmOverwrite(finalName);
        if (!declined) {
            dialogFileName_ = answer.fileName;
            filterIndex_ = answer.filterIndex;
            Params.SaveFileName = finalName.toStdString();
            const QSize chosen = answer.pictureSize.isEmpty() ? request.pictureSize : answer.pictureSize;
            if (type) {
                if (chosen != request.pictureSize) chosenHeight_ = chosen.height();
                pendingSize_ = chosen;
                Params.SaveFormat = type->format;
                Params.SavePending = 1;
            }
        }
    }
    return QString::fromStdString(Params.SaveFileName) + QStringLiteral("  ") + QString::number(filterIndex_);
}

void PictureExporter::PerformPendingSave(const PictureSource& takePicture)
{
    if (!Params.SavePending) return;
    Params.SavePending = 0;

    const QString fileName = QString::fromStdString(Params.SaveFileName);
    auto report = [](const std::function<void(const QString&)>& show, const QString& text) {
        if (show) show(text);
    };
    Surface surface;
    QString error;
    if (!takePicture || FAILED(takePicture(pendingSize_, surface))) {
        report(dialogs_.showError, CannotWriteFile(fileName, QCoreApplication::translate("PictureExport", "нет изображения")));
    } else if (!WritePicture(surface, fileName, Params.SaveFormat, error)) {
        report(dialogs_.showError, CannotWriteFile(fileName, error));
    } else {
        report(dialogs_.showInfo, QCoreApplication::translate("PictureExport", "Создан/обновлен файл ") + fileName);
    }
}

namespace {

// The name as the user typed it. Qt's own dialog reads text with double quotes in its name box
// as a list of quoted names (say "hi" now gives hi); a save has one name, the one typed.
QString ChosenFileName(const QFileDialog& dialog)
{
    const auto* edit = dialog.findChild<const QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit && edit->text().contains(u'"')) return dialog.directory().absoluteFilePath(edit->text());
    return dialog.selectedFiles().constFirst();
}

}  // namespace

PictureExportDialogs QtPictureExportDialogs(QWidget* parent)
{
    QPointer<QWidget> owner(parent);
    PictureExportDialogs dialogs;

    dialogs.chooseFile = [owner](const SaveDialogRequest& request, SaveDialogAnswer& answer) {
        QFileDialog dialog(owner, request.title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Asked by the exporter under the final name, after the extension is set.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(request.filters);
        // A picture's size is chosen in the same dialog, below the file; other files have none.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        PictureSizeBox* sizeBox = nullptr;
        if (!request.pictureSize.isEmpty()) {
            sizeBox = new PictureSizeBox(request.pictureSize, request.maxPictureSide, &dialog);
            if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
                grid->addWidget(sizeBox, grid->rowCount(), 0, 1, grid->columnCount());
        }
        if (request.filterIndex >= 1 && request.filterIndex <= request.filters.size())
            dialog.selectNameFilter(request.filters[request.filterIndex - 1]);
        const QString folderKey = QStringLiteral("picture");
        if (QFileInfo(request.fileName).isRelative() && !AppSettings::LastFolder(folderKey).isEmpty())
            dialog.setDirectory(AppSettings::LastFolder(folderKey));
        dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        answer.fileName = ChosenFileName(dialog);
        AppSettings::RememberFolderOf(folderKey, answer.fileName);
        answer.filterIndex = static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())) + 1;
        answer.pictureSize = sizeBox ? sizeBox->Size() : QSize();
        return true;
    };
    dialogs.confirmOverwrite = [owner](const QString& fileName) {
        const auto button = QMessageBox::question(
            owner, ProgramCaption(),
            QCoreApplication::translate("PictureExport", "Файл «%1» уже существует. Заменить его?").arg(fileName),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        return button == QMessageBox::Yes;
    };
    auto postBox = [owner](QMessageBox::Icon icon) {
        return [owner, icon](const QString& text) {
            QMetaObject::invokeMethod(
                qApp,
                [owner, icon, text] {
                    QMessageBox box(icon, ProgramCaption(), text, QMessageBox::Ok, owner);
                    box.exec();
                },
                Qt::QueuedConnection);
        };
    };
    dialogs.showInfo = postBox(QMessageBox::Information);
    dialogs.showError = postBox(QMessageBox::Critical);
    return dialogs;
}
