#pragma once
// A captioned group of exclusive options read and set by the index of the chosen item.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int itemIndex, QWidget* parent = nullptr);

    int ItemIndex() const;
    void SetItemIndex(int index);
    int Count() const;
    // An item that cannot work yet: it cannot be chosen, and its tooltip says why. A project
    // that holds it still shows it chosen.
    void DisableItem(int index, const QString& why);

signals:
    // A different item became the chosen one, by the user or by the program.
    void ItemIndexChanged(int index);

private:
    QButtonGroup* buttons_;
};
