// Saves a picture of the whole X screen to a PNG file, for looking at the program under a
// virtual display: `xvfb-run ... sh -c 'chord-transducer & sleep 5; screenshot out.png'`.
// With --trim, the black of the empty screen around the windows is cut away.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The smallest rectangle that holds every pixel that is not black.
QRect Content(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return right < 0 ? image.rect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const bool trim = argc >= 3 && std::strcmp(argv[1], "--trim") == 0;
    if (argc < 2 + (trim ? 1 : 0)) {
        std::fprintf(stderr, "usage: screenshot [--trim] <file.png>\n");
        return 2;
    }
    const char* file = argv[trim ? 2 : 1];
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "no screen to grab\n");
        return 1;
    }
    QImage picture = screen->grabWindow(0).toImage();
    if (trim) picture = picture.copy(Content(picture));
    if (!picture.save(QString::fromLocal8Bit(file), "PNG")) {
        std::fprintf(stderr, "cannot grab the screen into %s\n", file);
        return 1;
    }
    return 0;
}
