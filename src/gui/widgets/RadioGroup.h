#pragma once
// A captioned group of radio buttons laid out in columns, one item chosen, read and set by
// its index.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent = nullptr);

    // The chosen item, -1 when none.
    int ItemIndex() const;
    // Chooses an item without emitting Clicked.
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;

signals:
    // The user chose an item (also by the keyboard).
    void Clicked(int index);

private:
    QButtonGroup* m_group;
};
