// The steps that take a project file of an older major version to the program's: the
// program's own table leaves today's files and the file of version 1.0 as they are; a table
// given to the reader is applied step by step, in order, and a file newer than the program
// is still refused.
#include "project/ProjectFile.h"
#include "project/ProjectLoad.h"
#include "project/ProjectMigrations.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

QJsonObject Document(const QByteArray& json) { return QJsonDocument::fromJson(json).object(); }

// The program's table: every major version before the program's has its step, in order; the
// reader changes nothing in the files it reads today.
TEST(ProjectMigrations, TheProgramsTableLeavesTodaysFilesAsTheyAre)
{
    const std::span<const ProjectMigration> table = ProjectMigrationTable();
    ASSERT_EQ(int(table.size()), ProjectFormat::Major - 1);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].fromMajor, int(i) + 1);
        EXPECT_EQ(table[i].toMajor, int(i) + 2);
        EXPECT_NE(table[i].transform, nullptr);
    }

    QFile old(QStringLiteral(FIXTURE_DIR "/project-1.0.chordproj"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    ProjectData today;
    InputsToProject(ProjectInputs{}, today);
    today.view.insert("RotX", -30);
    for (const QByteArray& json : {old.readAll(), ProjectToJson(today, QDir())}) {
        const QJsonObject read = Document(json);
        ASSERT_FALSE(read.isEmpty());
        QJsonObject document = read;
        QString reason;
        EXPECT_TRUE(MigrateProject(document, 1, reason)) << reason.toStdString();
        EXPECT_EQ(document, read);
    }
}

// A made-up history: version 2 renamed the pipe's diameter, version 3 moved it to the scene.
void RenameDiameter(QJsonObject& document)
{
    QJsonObject project = document["project"].toObject();
    project["PipeDiameter"] = project.take("DPipePBSuperSpin");
    document["project"] = project;
}
void MoveDiameter(QJsonObject& document)
{
    QJsonObject project = document["project"].toObject();
    QJsonObject scene = document["scene"].toObject();
    scene["PipeDiameter"] = project.take("PipeDiameter");
    document["project"] = project;
    document["scene"] = scene;
}
constexpr ProjectMigration History[] = {{1, 2, RenameDiameter}, {2, 3, MoveDiameter}};

TEST(ProjectMigrations, AppliesEachStepFromTheFilesVersionOnInOrder)
{
    struct Case {
        const char* version;
        int fileMajor;
        int programMajor;
        const char* expected;  // the document after the steps
    } cases[] = {
        {"1.0", 1, 2,
         R"({"version": "2.0", "project": {"PipeDiameter": 60, "HPipePBSuperSpin": 5}, "scene": {"FonTrackBar": 3}})"},
        {"1.4", 1, 3,
         R"({"version": "3.0", "project": {"HPipePBSuperSpin": 5}, "scene": {"FonTrackBar": 3, "PipeDiameter": 60}})"},
        // At the program's version nothing is touched, whatever the minor version.
        {"1.7", 1, 1,
         R"({"version": "1.7", "project": {"DPipePBSuperSpin": 60, "HPipePBSuperSpin": 5}, "scene": {"FonTrackBar": 3}})"},
        {"2.3", 2, 2,
         R"({"version": "2.3", "project": {"DPipePBSuperSpin": 60, "HPipePBSuperSpin": 5}, "scene": {"FonTrackBar": 3}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version + std::string(" for version ") + std::to_string(c.programMajor));
        QJsonObject document =
            Document(R"({"project": {"DPipePBSuperSpin": 60, "HPipePBSuperSpin": 5}, "scene": {"FonTrackBar": 3}})");
        document["version"] = c.version;
        QString reason;
        ASSERT_TRUE(MigrateProject(document, c.fileMajor, reason, History, c.programMajor)) << reason.toStdString();
        EXPECT_EQ(document, Document(c.expected));
    }
}

TEST(ProjectMigrations, RefusesANewerFileOrAMissingStepAndChangesNothing)
{
    struct Case {
        const char* version;
        int fileMajor;
        std::span<const ProjectMigration> table;
        int programMajor;
        QString reason;
    } cases[] = {
        {"3.0", 3, std::span(History).first(1), 2,
         "проект записан более новой версией программы (формат 3.0, эта версия читает 2.x)"},
        {"2.0", 2, {}, 1, "проект записан более новой версией программы (формат 2.0, эта версия читает 1.x)"},
        // A table that lacks the step from 2 to 3 cannot take a file of version 1 to 3.
        {"1.2", 1, std::span(History).first(1), 3, "эта версия программы не умеет читать проекты формата 1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const QJsonObject before = Document(R"({"project": {"DPipePBSuperSpin": 60}})");
        QJsonObject document = before;
        document["version"] = c.version;
        const QJsonObject read = document;
        QString reason;
        EXPECT_FALSE(MigrateProject(document, c.fileMajor, reason, c.table, c.programMajor));
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(document, read);
    }
}

}  // namespace
