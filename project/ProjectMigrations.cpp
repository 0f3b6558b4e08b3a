#include "ProjectMigrations.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Every step the format has taken since version 1.0, oldest first (see the rule in the header).
constexpr std::span<const ProjectMigration> Steps{};

}  // namespace

std::span<const ProjectMigration> ProjectMigrationTable() { return Steps; }

bool MigrateProject(QJsonObject& document, int fileMajor, QString& reason, std::span<const ProjectMigration> table,
                    int major)
{
    if (fileMajor > major) {
        reason = QCoreApplication::translate(
                     "ProjectFile", "проект записан более новой версией программы (формат %1, эта версия читает %2.x)")
                     .arg(document.value(QStringLiteral("version")).toString())
                     .arg(major);
        return false;
    }
    QJsonObject migrated = document;
    for (int version = fileMajor; version < major; ++version) {
        const auto step = std::find_if(table.begin(), table.end(), [&](const ProjectMigration& row) {
            return row.fromMajor == version && row.toMajor == version + 1;
        });
        if (step == table.end()) {
            reason =
                QCoreApplication::translate("ProjectFile", "эта версия программы не умеет читать проекты формата %1")
                    .arg(document.value(QStringLiteral("version")).toString());
            return false;
        }
        step->transform(migrated);
        migrated.insert(QStringLiteral("version"), QStringLiteral("%1.0").arg(version + 1));
    }
    document = std::move(migrated);
    return true;
}
