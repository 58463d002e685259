#pragma once
// The max-RH window: the highest relative humidity since the last fresh start, when and where
// it occurred. Stays above the program's other windows; never takes input.
#include <QDialog>

struct MaxRHRecord;
class QLabel;

class MaxRHWindow : public QDialog {
    Q_OBJECT
public:
    MaxRHWindow(const MaxRHRecord& record, QWidget* parent);

    // Writes the three labels from the recorded maximum.
    void UpdateMaxRHWindow();

    QLabel* MaxRHStr;
    QLabel* atTime;
    QLabel* atX;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const MaxRHRecord& m_record;
};
