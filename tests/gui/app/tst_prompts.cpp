// The real message boxes: the kind's icon, exactly the listed buttons, Escape as Cancel.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "gui/app/QtUserPrompts.h"

class TestPrompts : public QObject {
    Q_OBJECT
private slots:
    void messageBoxes_data();
    void messageBoxes();
};

void TestPrompts::messageBoxes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("standardButtons");
    QTest::addColumn<int>("onEscape");
    QTest::newRow("information, OK") << int(MsgKind::Information) << int(MsgButtons::Ok)
                                     << int(QMessageBox::Information) << int(QMessageBox::Ok)
                                     << int(Answer::Ok);
    QTest::newRow("information, Yes No Cancel")
        << int(MsgKind::Information) << int(MsgButtons::YesNoCancel) << int(QMessageBox::Information)
        << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << int(Answer::Cancel);
    QTest::newRow("confirmation, Yes Cancel")
        << int(MsgKind::Confirmation) << int(MsgButtons::YesCancel) << int(QMessageBox::Question)
        << int(QMessageBox::Yes | QMessageBox::Cancel) << int(Answer::Cancel);
    // Without Cancel, Escape takes the box's No.
    QTest::newRow("confirmation, Yes No")
        << int(MsgKind::Confirmation) << int(MsgButtons::YesNo) << int(QMessageBox::Question)
        << int(QMessageBox::Yes | QMessageBox::No) << int(Answer::No);
    QTest::newRow("warning, OK") << int(MsgKind::Warning) << int(MsgButtons::Ok) << int(QMessageBox::Warning)
                                 << int(QMessageBox::Ok) << int(Answer::Ok);
}

void TestPrompts::messageBoxes() {
    QFETCH(int, kind);
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(int, standardButtons);
    QFETCH(int, onEscape);
    QtUserPrompts prompts;
    int seenIcon = -1, seenButtons = -1;
    QString seenText;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seenIcon = box->icon();
        seenButtons = int(box->standardButtons());
        seenText = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start(20);
    const Answer a = prompts.Show(MsgKind(kind), "Save current data?", MsgButtons(buttons));
    poll.stop();
    QCOMPARE(seenText, QStringLiteral("Save current data?"));
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenButtons, standardButtons);
    QCOMPARE(int(a), onEscape);
}

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
