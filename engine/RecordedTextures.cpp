#include "RecordedTextures.h"

#include "files/PlainFileRead.h"
#include "platform/RecordingDevice.h"

#include <QImageReader>
#include <QString>

RecordedTextures::RecordedTextures()
    : device_(std::make_unique<d3d::RecordingDevice>()), bank_([this] { return device_.get(); })
{
    device_->readImage = [](const std::string& path, int& width, int& height) {
        const QString name = QString::fromStdString(path);
        const QSize size = PlainFileProblem(name, TextureFileKind).isEmpty() ? QImageReader(name).size() : QSize();
        width = size.width();
        height = size.height();
        return size.isValid();
    };
}

RecordedTextures::~RecordedTextures() = default;
