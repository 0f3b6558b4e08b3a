#include "RecordedTextures.h"

#include "platform/RecordingDevice.h"
#include "platform/qt/TextureImage.h"

#include <QString>

RecordedTextures::RecordedTextures()
    : device_(std::make_unique<d3d::RecordingDevice>()), bank_([this] { return device_.get(); })
{
    // Decoded whole, as the window's textures are: a picture whose header reads but whose
    // data does not is refused here (and replaced by the program's own with a note), not left
    // out of the written file later.
    device_->readImage = [this](const std::string& path, int& width, int& height) {
        const TextureImage read = ReadTextureImage(QString::fromStdString(path), MaxRecordedTextureSide);
        lastProblem_ = read.problem.toStdString();
        width = read.image.width();
        height = read.image.height();
        return !read.image.isNull();
    };
    device_->imageNotice = [this](const std::string&) { return lastProblem_; };
}

RecordedTextures::~RecordedTextures() = default;
