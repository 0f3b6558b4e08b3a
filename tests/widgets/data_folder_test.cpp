// Where the default textures are found: beside the program (a build tree), in the installed
// data folder relative to it, or in the platform's data directories, in that order.
#include "model/SceneTexture.h"
#include "platform/qt/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void PutTextures(const QString& folder)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + "/" + kDataFolderMarker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(DataFolder, TakesTheFirstPlaceThatHoldsTheTextures)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString base = root.path();
    const QString bin = base + "/usr/bin";
    const QString installed = base + "/usr/share/chord-transducer/";
    const QString system = base + "/system/chord-transducer/";
    QDir().mkpath(bin);
    const QStringList dataFolders{base + "/none", base + "/system"};

    // Nowhere: the program's folder, as before.
    EXPECT_EQ(FindDataFolder(bin, dataFolders), bin + "/");
    PutTextures(system);
    EXPECT_EQ(FindDataFolder(bin, dataFolders), system);
    PutTextures(installed);
    EXPECT_EQ(FindDataFolder(bin, dataFolders), installed);
    PutTextures(bin);
    EXPECT_EQ(FindDataFolder(bin, dataFolders), bin + "/");
}

// The marker is one of the pictures the build draws beside the program and installs.
TEST(DataFolder, MarkerIsOneOfTheProgramsOwnTextures)
{
    EXPECT_STREQ(kDataFolderMarker, SceneTextureRows.front().defaultFile);
}

}  // namespace
