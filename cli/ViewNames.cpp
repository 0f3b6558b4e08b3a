#include "ViewNames.h"

#include "model/Translate.h"

#include <QStringList>

namespace {

const char* const kProjectView = "project";

}  // namespace

std::optional<const PresetView*> PresetNamed(const QString& name)
{
    if (name.isEmpty() || name.compare(kProjectView, Qt::CaseInsensitive) == 0) return nullptr;
    for (const PresetView& view : PresetViews()) {
        if (name.compare(view.name, Qt::CaseInsensitive) == 0 ||
            name.compare(QString::fromUtf8(view.caption), Qt::CaseInsensitive) == 0 ||
            name.compare(QString::fromStdString(translate("PresetViews", view.caption)), Qt::CaseInsensitive) == 0)
            return &view;
    }
    return std::nullopt;
}

QString PresetNames()
{
    QStringList names;
    for (const PresetView& view : PresetViews()) names << view.name;
    return names.join(QStringLiteral(", "));
}
