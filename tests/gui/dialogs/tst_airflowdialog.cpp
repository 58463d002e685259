// The air flow resistance and reference temperature dialog typed into and closed.
#include <QPushButton>
#include <QtTest>

#include "DialogFixture.h"
#include "gui/dialogs/AirFlowDialog.h"
#include "gui/widgets/NumericField.h"

class TestAirFlowDialog : public QObject {
    Q_OBJECT
private slots:
    void opensInMegapascal();
    void nearZeroResistance_data();
    void nearZeroResistance();
    void temperatureRange();
};

void TestAirFlowDialog::opensInMegapascal() {
    DialogFixture f;
    f.s.Input.AirFlowResistance = 1234567.8;
    AirFlowDialog form(f.s, f.prompts);
    form.show();
    QCOMPARE(form.windowTitle(), QString("Pressure and reference temperature"));
    QCOMPARE(form.OvcNumericField1->text(), QString("1.235"));
    QCOMPARE(form.OvcNumericField2->text(), QString("20.00"));
    form.BitBtn1->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(f.s.Input.AirFlowResistance, 1235000.0);
    f.s.Input.AirFlowResistance = 1e10;
    form.show();
    QCOMPARE(form.OvcNumericField1->text(), QString("10000.000"));
    form.close();
}

void TestAirFlowDialog::nearZeroResistance_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<double>("stored");
    QTest::newRow("0") << "0" << false << 1e10;
    QTest::newRow("0.0005 takes three decimals only") << "0.0005" << false << 1e10;
    QTest::newRow("-0.0005") << "-0.0005" << false << 1e10;
    QTest::newRow("0.002") << "0.002" << true << 2000.0;
    QTest::newRow("-0.002") << "-0.002" << true << -2000.0;
    QTest::newRow("-5") << "-5" << true << -5000000.0;
}

void TestAirFlowDialog::nearZeroResistance() {
    QFETCH(QString, typed);
    QFETCH(bool, closes);
    QFETCH(double, stored);
    DialogFixture f;
    AirFlowDialog form(f.s, f.prompts);
    form.show();
    TypeInto(form.OvcNumericField1, typed);
    form.OvcNumericField2->setFocus();
    form.BitBtn1->click();
    QCOMPARE(form.isVisible(), !closes);
    QCOMPARE(f.s.Input.AirFlowResistance, stored);
    if (!closes) {
        QCOMPARE(f.prompts.Messages.size(), std::size_t{1});
        QCOMPARE(f.prompts.Messages[0].Kind, MsgKind::Warning);
        QCOMPARE(QString::fromStdString(f.prompts.Messages[0].Text),
                 QString("Pressure resistance over wall must not be close to zero. Values should be smaller "
                         "than -0.001 or greater than +0.001."));
        QCOMPARE(form.focusWidget(), form.OvcNumericField1);
    }
}

void TestAirFlowDialog::temperatureRange() {
    DialogFixture f;
    AirFlowDialog form(f.s, f.prompts);
    form.show();
    TypeInto(form.OvcNumericField2, "-300");
    form.close();
    QVERIFY(form.isVisible());
    QCOMPARE(QString::fromStdString(f.prompts.Texts().at(0)), QString("Enter a number from -273 to 100000."));
    TypeInto(form.OvcNumericField2, "-27.125");
    QCOMPARE(form.OvcNumericField2->text(), QString("-27.12"));
    form.close();
    QVERIFY(!form.isVisible());
    QCOMPARE(f.s.Input.ReferenceTemperature, -27.12);
}

QTEST_MAIN(TestAirFlowDialog)
#include "tst_airflowdialog.moc"
