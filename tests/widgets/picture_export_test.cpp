// Saving the view to a picture file: the dialog's choices, the pending save and the files
// written, read back with decoders independent of the writer.
#include "app/PictureExport.h"
#include "app/PictureSizeBox.h"
#include "model/Params.h"
#include "platform/qt/ProgramCaption.h"
#include "tests/support/FakeMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stb_image.h>
#include <vector>

// Readable failure messages for Qt strings.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Smooth in both directions (so JPEG keeps it closely), different along x and y (so a flipped
// or transposed picture shows), with an alpha the picture must not keep.
QImage KnownPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(
                x, y, qRgba(x * 255 / (width - 1), y * 255 / (height - 1), (x + y) * 255 / (width + height - 2), 0x40));
    return picture;
}

// What the window renders, standing for it.
struct FakeRenderer {
    QImage picture = KnownPicture(37, 23);
    bool works = true;
    int taken = 0;
};

// The size the window proposes for a picture and the device's limit.
const QSize kProposedSize(37, 23);
constexpr int kMaxSide = 4096;

// Renders the picture; the size asked is kept.
PictureExporter::PictureSource Source(FakeRenderer& renderer, QSize* asked = nullptr)
{
    return [&renderer, asked](QSize size, QImage& out) {
        if (asked) *asked = size;
        ++renderer.taken;
        if (!renderer.works) return false;
        out = renderer.picture;
        return true;
    };
}

struct FakeDialogs {
    std::optional<SaveDialogAnswer> answer;  // nothing: the user cancels
    std::vector<SaveDialogRequest> requests;
    std::shared_ptr<FakeMessages> messages = std::make_shared<FakeMessages>();

    PictureExportDialogs Make()
    {
        PictureExportDialogs dialogs;
        dialogs.chooseFile = [this](const SaveDialogRequest& request, SaveDialogAnswer& out) {
            requests.push_back(request);
            if (answer) out = *answer;
            return answer.has_value();
        };
        return dialogs;
    }
};

QString Confirmation(const QString& name) { return QStringLiteral("Файл сохранён: ") + name; }

int MaxChannelDifference(uint32_t expected, QRgb actual)
{
    const int dr = std::abs(static_cast<int>((expected >> 16) & 0xFF) - qRed(actual));
    const int dg = std::abs(static_cast<int>((expected >> 8) & 0xFF) - qGreen(actual));
    const int db = std::abs(static_cast<int>(expected & 0xFF) - qBlue(actual));
    return std::max({dr, dg, db});
}

// Every pixel of the file's picture against the rendered one (made opaque): exact, or within
// tolerance on average and in the worst pixel for a lossy format.
void ExpectPicture(const QImage& rendered, int width, int height, const std::function<QRgb(int, int)>& pixel,
                   bool lossless, const QString& label)
{
    ASSERT_EQ(width, rendered.width()) << label.toStdString();
    ASSERT_EQ(height, rendered.height()) << label.toStdString();
    long total = 0;
    int worst = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb actual = pixel(x, y);
            if (lossless) {
                ASSERT_EQ(actual, rendered.pixel(x, y) | 0xFF000000u) << label.toStdString() << " at " << x << "," << y;
            } else {
                ASSERT_EQ(qAlpha(actual), 255);
                const int difference = MaxChannelDifference(rendered.pixel(x, y), actual);
                total += difference;
                worst = std::max(worst, difference);
            }
        }
    }
    if (!lossless) {
        EXPECT_LT(static_cast<double>(total) / (width * height), 4.0) << label.toStdString();
        EXPECT_LT(worst, 32) << label.toStdString();
    }
}

void ExpectTgaFile(const QImage& rendered, const QString& fileName)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 18);
    const auto byte = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    EXPECT_EQ(byte(1), 0);  // no colour map
    EXPECT_EQ(byte(2), 2);  // uncompressed true colour
    EXPECT_EQ(byte(12) | byte(13) << 8, rendered.width());
    EXPECT_EQ(byte(14) | byte(15) << 8, rendered.height());
    EXPECT_EQ(byte(16), 24);  // bits per pixel

    int width = 0, height = 0, channels = 0;
    unsigned char* rgb = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                               static_cast<int>(bytes.size()), &width, &height, &channels, 3);
    ASSERT_NE(rgb, nullptr) << stbi_failure_reason();
    ExpectPicture(
        rendered, width, height,
        [&](int x, int y) {
            const unsigned char* p = rgb + (static_cast<std::size_t>(y) * width + x) * 3;
            return qRgb(p[0], p[1], p[2]);
        },
        true, fileName);
    stbi_image_free(rgb);
}

class PictureExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { Params = Parameters{}; }

    QString Path(const QString& name) const { return dir.filePath(name); }
    QStringList FilesInDir(const QString& path) const
    {
        return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    FakeDialogs fake;
    FakeRenderer renderer;
};

TEST_F(PictureExportTest, EachFilterWritesItsFormatAtFullSize)
{
    struct Case {
        int filterIndex;
        const char* extension;
        PictureFormat saveFormat;
        const char* decodedAs;  // Qt's name of the format found in the file
        bool lossless;
    };
    const Case cases[] = {
        {0, ".bmp", PictureFormat::Bmp, "bmp", true},   {1, ".bmp", PictureFormat::Bmp, "bmp", true},
        {2, ".jpg", PictureFormat::Jpg, "jpeg", false}, {3, ".png", PictureFormat::Png, "png", true},
        {4, ".dib", PictureFormat::Dib, "bmp", true},   {5, ".tga", PictureFormat::Tga, nullptr, true},
    };
    for (const auto& c : cases) {
        Params = Parameters{};
        fake = FakeDialogs{};
        renderer.taken = 0;
        PictureExporter exporter(fake.Make(), fake.messages);
        const QString stem = Path(QStringLiteral("view%1").arg(c.filterIndex));
        const QString expectedName = stem + QString::fromLatin1(c.extension);
        fake.answer = SaveDialogAnswer{stem, c.filterIndex};

        exporter.SaveToFileMenuClick(kProposedSize, kMaxSide);
        EXPECT_EQ(exporter.FilterIndex(), c.filterIndex);
        EXPECT_TRUE(exporter.SavePending());
        EXPECT_EQ(exporter.PendingFormat(), static_cast<int>(c.saveFormat));
        EXPECT_EQ(exporter.PendingFileName(), expectedName);
        EXPECT_FALSE(QFile::exists(expectedName)) << "written only by the next frame";

        exporter.PerformPendingSave(Source(renderer));
        EXPECT_FALSE(exporter.SavePending());
        EXPECT_TRUE(fake.messages->confirmations.empty());
        EXPECT_TRUE(fake.messages->errors.empty());
        ASSERT_EQ(fake.messages->infos, std::vector<QString>{Confirmation(expectedName)});

        exporter.PerformPendingSave(Source(renderer));  // nothing pending any more
        EXPECT_EQ(renderer.taken, 1);
        EXPECT_EQ(fake.messages->infos.size(), 1u);

        if (c.decodedAs) {
            QImageReader reader(expectedName);
            reader.setDecideFormatFromContent(true);
            EXPECT_EQ(reader.format(), QByteArray(c.decodedAs)) << expectedName.toStdString();
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull()) << expectedName.toStdString() << ": " << reader.errorString().toStdString();
            ExpectPicture(
                renderer.picture, image.width(), image.height(), [&](int x, int y) { return image.pixel(x, y); },
                c.lossless, expectedName);
        } else {
            ExpectTgaFile(renderer.picture, expectedName);
        }
    }

    // A ".dib" is a whole BMP file, header included.
    QFile dib(Path("view4.dib"));
    ASSERT_TRUE(dib.open(QIODevice::ReadOnly));
    EXPECT_EQ(dib.read(2), QByteArray("BM"));
}

TEST_F(PictureExportTest, PictureHasTheChosenSizeAndTheNextDialogProposesItsHeight)
{
    PictureExporter exporter(fake.Make(), fake.messages);
    fake.answer = SaveDialogAnswer{Path("sized"), 3, QSize(640, 300)};
    exporter.SaveToFileMenuClick(QSize(800, 400), kMaxSide);
    ASSERT_EQ(fake.requests.size(), 1u);
    EXPECT_EQ(fake.requests[0].pictureSize, QSize(800, 400));
    EXPECT_EQ(fake.requests[0].maxPictureSide, kMaxSide);
    QSize asked;
    exporter.PerformPendingSave(Source(renderer, &asked));
    EXPECT_EQ(asked, QSize(640, 300));

    // The panel has other proportions now: the chosen height is kept, the width follows the panel.
    fake.answer = SaveDialogAnswer{Path("sized"), 3};  // the proposal taken as it is
    exporter.SaveToFileMenuClick(QSize(1000, 500), kMaxSide);
    EXPECT_EQ(fake.requests[1].pictureSize, QSize(600, 300));
    exporter.PerformPendingSave(Source(renderer, &asked));
    EXPECT_EQ(asked, QSize(600, 300));
}

TEST(PictureSizeBoxTest, KeepsTheProportionsUntilUnlockedAndStaysWithinTheLimit)
{
    PictureSizeBox box(QSize(1200, 900), 2000);
    EXPECT_EQ(box.Size(), QSize(1200, 900));
    EXPECT_TRUE(box.KeepAspect()->isChecked());
    box.WidthSpin()->setValue(800);
    EXPECT_EQ(box.Size(), QSize(800, 600));
    box.HeightSpin()->setValue(1800);  // the width would pass the limit: the height gives way
    EXPECT_EQ(box.Size(), QSize(2000, 1500));
    box.KeepAspect()->setChecked(false);
    box.HeightSpin()->setValue(100);
    EXPECT_EQ(box.Size(), QSize(2000, 100));
    box.KeepAspect()->setChecked(true);  // locked again: the proportions of now
    box.WidthSpin()->setValue(1000);
    EXPECT_EQ(box.Size(), QSize(1000, 50));
}

// A typed extension of a known format chooses that format, whatever the filter says; any
// other extension is replaced by the filter's.
TEST_F(PictureExportTest, TypedExtensionOfAKnownFormatChoosesItElseTheFilterDoes)
{
    const struct {
        const char* typed;
        int filterIndex;
        const char* written;
        const char* decodedAs;
        int keptFilter;
    } saves[] = {
        {"view.png", 1, "view.png", "png", 3},
        {"view.JPG", 5, "view.jpg", "jpeg", 2},
        {"pic.txt", 1, "pic.bmp", "bmp", 1},
        {"pic", 3, "pic.png", "png", 3},
    };
    for (const auto& c : saves) {
        PictureExporter exporter(fake.Make(), fake.messages);
        fake.answer = SaveDialogAnswer{Path(c.typed), c.filterIndex};
        exporter.SaveToFileMenuClick(kProposedSize, kMaxSide);
        EXPECT_EQ(exporter.PendingFileName(), Path(c.written)) << c.typed;
        EXPECT_EQ(exporter.FilterIndex(), c.keptFilter) << c.typed;
        exporter.PerformPendingSave(Source(renderer));
        QImageReader reader(Path(c.written));
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray(c.decodedAs)) << c.typed;
        EXPECT_FALSE(reader.read().isNull()) << c.typed;
    }
    EXPECT_FALSE(QFile::exists(Path("pic.txt")));

    struct Case {
        const char* name;
        const char* extension;
        const char* expected;
    };
    const Case cases[] = {
        {"pic.jpg", ".bmp", "pic.bmp"},
        {"pic", ".png", "pic.png"},
        {"/home/u/shots.2024/pic", ".tga", "/home/u/shots.2024/pic.tga"},
        {"/home/u/pic.old.jpg", ".dib", "/home/u/pic.old.dib"},
        {"pic.", ".jpg", "pic.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceExtension(QString::fromUtf8(c.name), QString::fromUtf8(c.extension)),
                  QString::fromUtf8(c.expected));
}

TEST_F(PictureExportTest, CancelSavesNothingAndKeepsTheLastChoice)
{
    PictureExporter exporter(fake.Make(), fake.messages);

    // Before any save.
    exporter.SaveToFileMenuClick(kProposedSize, kMaxSide);
    EXPECT_EQ(exporter.PendingFileName(), QStringLiteral("NoName.bmp"));
    EXPECT_EQ(exporter.FilterIndex(), 1);
    ASSERT_EQ(fake.requests.size(), 1u);
    const SaveDialogRequest& first = fake.requests[0];
    EXPECT_EQ(first.title, QStringLiteral("Сохранить картинку в файл"));
    EXPECT_EQ(first.fileName, QStringLiteral("NoName"));
    EXPECT_EQ(first.filterIndex, 1);
    ASSERT_EQ(first.filters.size(), 5);
    const char* patterns[] = {"*.bmp", "*.jpg", "*.png", "*.dib", "*.tga"};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(first.filters[i].contains(QString::fromLatin1(patterns[i]))) << i;
    EXPECT_FALSE(exporter.SavePending());

    // After a choice, a cancel keeps that choice pending and the dialog remembers it.
    fake.answer = SaveDialogAnswer{Path("x"), 3};
    exporter.SaveToFileMenuClick(kProposedSize, kMaxSide);
    fake.answer.reset();
    exporter.SaveToFileMenuClick(kProposedSize, kMaxSide);
    EXPECT_EQ(exporter.PendingFileName(), Path("x.png"));
    EXPECT_EQ(exporter.FilterIndex(), 3);
    EXPECT_TRUE(exporter.SavePending());
    EXPECT_EQ(exporter.PendingFormat(), static_cast<int>(PictureFormat::Png));
    EXPECT_EQ(fake.requests.back().fileName, Path("x"));
    EXPECT_EQ(fake.requests.back().filterIndex, 3);

    exporter.PerformPendingSave(Source(renderer));
    EXPECT_TRUE(QFile::exists(Path("x.png")));
    EXPECT_FALSE(exporter.SavePending());

    // An index outside the table takes the name as typed and leaves nothing pending.
    fake.answer = SaveDialogAnswer{Path("y.gif"), 6};
    exporter.SaveToFileMenuClick(kProposedSize, kMaxSide);
    EXPECT_EQ(exporter.PendingFileName(), Path("y.gif"));
    EXPECT_EQ(exporter.FilterIndex(), 6);
    EXPECT_FALSE(exporter.SavePending());
    EXPECT_EQ(exporter.PendingFormat(), static_cast<int>(PictureFormat::Png));
    exporter.PerformPendingSave(Source(renderer));
    EXPECT_EQ(FilesInDir(dir.path()), QStringList{QStringLiteral("x.png")});
}

TEST_F(PictureExportTest, ExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    const QString target = Path("pic.bmp");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    PictureExporter exporter(fake.Make(), fake.messages);

    // Typed as pic.txt, but the question names the file that would really be replaced.
    fake.answer = SaveDialogAnswer{Path("pic.txt"), 1};
    fake.messages->confirm = false;
    exporter.SaveToFileMenuClick(kProposedSize, kMaxSide);
    EXPECT_EQ(exporter.PendingFileName(), QStringLiteral("NoName.bmp"));
    EXPECT_EQ(exporter.FilterIndex(), 1);
    EXPECT_EQ(fake.messages->confirmations,
              std::vector<QString>{"Файл «" + target + "» уже существует. Заменить его?"});
    EXPECT_FALSE(exporter.SavePending());
    exporter.PerformPendingSave(Source(renderer));
    EXPECT_EQ(renderer.taken, 0);
    QFile check(target);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("old contents"));
    check.close();

    fake.messages->confirm = true;
    exporter.SaveToFileMenuClick(kProposedSize, kMaxSide);
    EXPECT_EQ(exporter.PendingFileName(), target);
    EXPECT_EQ(exporter.FilterIndex(), 1);
    exporter.PerformPendingSave(Source(renderer));
    EXPECT_EQ(fake.messages->infos, std::vector<QString>{Confirmation(target)});
    const QImage image(target, "bmp");
    EXPECT_EQ(image.size(), renderer.picture.size());
}

TEST_F(PictureExportTest, UnwritableFolderReportsTheFileAndLeavesNothing)
{
    const QString locked = Path("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    struct Unlock {
        QString path;
        ~Unlock()
        {
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    } unlock{locked};
    {
        QFile probe(locked + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            GTEST_SKIP() << "permissions do not stop writes for this user";
        }
    }

    PictureExporter exporter(fake.Make(), fake.messages);
    const QString target = locked + QStringLiteral("/pic.png");
    fake.answer = SaveDialogAnswer{target, 3};
    exporter.SaveToFileMenuClick(kProposedSize, kMaxSide);
    exporter.PerformPendingSave(Source(renderer));

    EXPECT_FALSE(exporter.SavePending()) << "a failed save is not retried";
    EXPECT_TRUE(fake.messages->infos.empty());
    ASSERT_EQ(fake.messages->errors.size(), 1u);
    EXPECT_TRUE(fake.messages->errors[0].contains(target)) << fake.messages->errors[0].toStdString();
    EXPECT_TRUE(FilesInDir(locked).isEmpty());
}

TEST_F(PictureExportTest, MissingFolderReportsTheFile)
{
    PictureExporter exporter(fake.Make(), fake.messages);
    const QString target = Path("no such folder/pic.tga");
    fake.answer = SaveDialogAnswer{target, 5};
    exporter.SaveToFileMenuClick(kProposedSize, kMaxSide);
    exporter.PerformPendingSave(Source(renderer));

    EXPECT_TRUE(fake.messages->infos.empty());
    ASSERT_EQ(fake.messages->errors.size(), 1u);
    EXPECT_EQ(fake.messages->errors[0],
              QStringLiteral("Не удалось записать файл «%1»: папка «%2» не существует")
                  .arg(target, QDir::toNativeSeparators(Path("no such folder"))));
    EXPECT_TRUE(FilesInDir(dir.path()).isEmpty());
}

TEST_F(PictureExportTest, FailedWriteKeepsTheFileThatWasThere)
{
    const QString target = Path("pic.bmp");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    PictureExporter exporter(fake.Make(), fake.messages);
    exporter.SetPending(target, 99, QSize());  // no encoder for format 99
    exporter.PerformPendingSave(Source(renderer));

    ASSERT_EQ(fake.messages->errors.size(), 1u);
    QFile check(target);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("old contents"));
    EXPECT_EQ(FilesInDir(dir.path()), QStringList{QStringLiteral("pic.bmp")}) << "no temporary file left behind";
}

TEST_F(PictureExportTest, MissingBackBufferReportsAndWritesNothing)
{
    PictureExporter exporter(fake.Make(), fake.messages);
    fake.answer = SaveDialogAnswer{Path("pic"), 2};
    exporter.SaveToFileMenuClick(kProposedSize, kMaxSide);
    renderer.works = false;
    exporter.PerformPendingSave(Source(renderer));

    EXPECT_FALSE(exporter.SavePending());
    EXPECT_TRUE(fake.messages->infos.empty());
    ASSERT_EQ(fake.messages->errors.size(), 1u);
    EXPECT_TRUE(fake.messages->errors[0].contains(Path("pic.jpg")));
    EXPECT_TRUE(FilesInDir(dir.path()).isEmpty());
}

// Hands the active modal widget of type T to `act` from inside its own event loop. A zero
// timer, re-armed until such a widget is active: it fires only from an event loop, so at the
// latest inside the modal one, and no clock decides anything. Cancelled with `owner`.
template <typename T>
void WhenModal(QObject* owner, std::function<void(T*)> act)
{
    QTimer::singleShot(0, owner, [owner, act] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(modal);
        else
            WhenModal<T>(owner, act);
    });
}

// The messages the main window gives the exporters.
TEST(PictureExportMessages, ConfirmationBoxOpensOnlyAfterTheFrameHasReturned)
{
    MessageBoxes messages(nullptr, MessageBoxes::Timing::AfterFrame);
    messages.Information(QStringLiteral("Файл сохранён: a.bmp"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no modal loop inside the frame";

    QObject scope;
    QString shown, title;
    WhenModal<QMessageBox>(&scope, [&](QMessageBox* box) {
        shown = box->text();
        title = box->windowTitle();
        box->accept();
    });
    // The queued call runs the box, whose loop runs the timer that closes it.
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
    EXPECT_EQ(shown, QStringLiteral("Файл сохранён: a.bmp"));
    EXPECT_EQ(title, ProgramCaption());
}

SaveDialogRequest PictureRequest(const QString& fileName)
{
    SaveDialogRequest request;
    request.title = QStringLiteral("Сохранить картинку в файл");
    request.fileName = fileName;
    request.filters = QStringList{"*.bmp (*.bmp)", "*.jpg (*.jpg)", "*.png (*.png)", "*.dib (*.dib)", "*.tga (*.tga)"};
    request.filterIndex = 2;
    return request;
}

// The real file dialog, driven from inside its own loop: its Save (accept) with a name and a
// filter chosen. A box it opens itself is noted and closed: replacing is the exporter's question.
bool RunFileDialog(const SaveDialogRequest& request, const std::function<void(QFileDialog*)>& choose,
                   SaveDialogAnswer& answer, QString& unexpected)
{
    QObject scope;
    WhenModal<QFileDialog>(&scope, [&](QFileDialog* dialog) {
        choose(dialog);
        WhenModal<QMessageBox>(&scope, [&](QMessageBox* box) {
            unexpected = box->text();
            box->reject();
        });
        static_cast<QDialog*>(dialog)->accept();  // its Save button
        if (dialog->isVisible()) dialog->reject();  // it refused the name: reported as a cancel
    });
    return QtPictureExportDialogs(nullptr).chooseFile(request, answer);
}

TEST(PictureExportDialogs, FileDialogShowsTheRequestAndReportsTheChosenFilter)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("shot.png");
    QFile(existing).open(QIODevice::WriteOnly);
    const SaveDialogRequest request = PictureRequest(dir.filePath("NoName"));

    QString title, initialFilter, unexpected;
    SaveDialogAnswer answer;
    const bool chosen = RunFileDialog(
        request,
        [&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            initialFilter = dialog->selectedNameFilter();
            dialog->selectNameFilter(request.filters[2]);
            dialog->selectFile(existing);
        },
        answer, unexpected);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(title, request.title);
    EXPECT_EQ(initialFilter, request.filters[1]);
    EXPECT_EQ(answer.fileName, existing);
    EXPECT_EQ(answer.filterIndex, 3);
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.toStdString();
}

// The size row is there for a picture only, its numbers without a group separator in any
// language: "1939", never "1,939" or "1 939".
TEST(PictureExportDialogs, SizeRowOnlyForAPictureAndWithoutGroupSeparators)
{
    QTemporaryDir dir;
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Russian)}) {
        QLocale::setDefault(locale);
        for (const QSize size : {QSize(1939, 1620), QSize()}) {
            SaveDialogRequest request = PictureRequest(dir.filePath("NoName"));
            request.pictureSize = size;
            request.maxPictureSide = 4096;
            QString unexpected;
            QStringList shown;
            bool hasBox = false;
            SaveDialogAnswer answer;
            RunFileDialog(
                request,
                [&](QFileDialog* dialog) {
                    const auto* box = dialog->findChild<PictureSizeBox*>();
                    hasBox = box != nullptr;
                    if (box) shown = {box->WidthSpin()->text(), box->HeightSpin()->text()};
                },
                answer, unexpected);
            EXPECT_EQ(hasBox, !size.isEmpty()) << locale.name().toStdString();
            if (hasBox) {
                EXPECT_EQ(shown, (QStringList{"1939", "1620"})) << locale.name().toStdString();
            }
            EXPECT_EQ(answer.pictureSize, size);
        }
    }
    QLocale::setDefault(before);
}

// Qt's dialog reads double quotes in the name box as a list of names; the one typed is kept.
TEST(PictureExportDialogs, TypedNameWithQuotesIsKeptAsTyped)
{
    QTemporaryDir dir;
    const QString typed[] = {QStringLiteral("say \"hi\" now"), QStringLiteral("\"quoted\""),
                             QStringLiteral("plain name")};
    for (const QString& name : typed) {
        QString unexpected;
        SaveDialogAnswer answer;
        const bool chosen = RunFileDialog(
            PictureRequest(dir.filePath("NoName")),
            [&](QFileDialog* dialog) {
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(edit, nullptr);
                edit->setText(name);
            },
            answer, unexpected);
        EXPECT_TRUE(chosen) << name.toStdString();
        EXPECT_EQ(answer.fileName, dir.filePath(name));
        EXPECT_TRUE(unexpected.isEmpty()) << unexpected.toStdString();
    }
}

}  // namespace
