#include "ProjectTextures.h"

#include "files/OutsideText.h"

#include <QCoreApplication>
#include <QDir>

void LoadProjectTextures(TextureBank& bank, const QMap<QString, QString>& textures, const QString& defaultFolder,
                         Parameters& p, QStringList& notes)
{
    for (const SceneTextureRow& row : SceneTextureRows) {
        const auto found = textures.find(row.key);
        if (found == textures.end()) continue;
        std::string& file = p.TextureFiles[IndexOf(row.id)];
        if (!found->isEmpty()) {
            std::string problem;
            if (bank.Load(row.id, found->toStdString(), &problem)) {
                file = found->toStdString();
                // Read all the same (a damaged picture the decoder completed): the user is told.
                if (!problem.empty())
                    notes << QCoreApplication::translate("ProjectTextures", "текстура %1: «%2»: %3")
                                 .arg(row.key, ShownOutsideText(QDir::toNativeSeparators(*found), 300),
                                      QString::fromStdString(problem));
                continue;
            }
            notes << QCoreApplication::translate("ProjectTextures",
                                                 "текстура %1: не удалось загрузить «%2» (%3), взята текстура по "
                                                 "умолчанию")
                         .arg(row.key, ShownOutsideText(QDir::toNativeSeparators(*found), 300),
                              problem.empty()
                                  ? QCoreApplication::translate("ProjectTextures", "устройство не приняло текстуру")
                                  : QString::fromStdString(problem));
        }
        file.clear();
        bank.LoadDefault(row.id, (QDir::cleanPath(defaultFolder) + u'/').toStdString());
    }
}
