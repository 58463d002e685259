// The moisture supply dialog: the two choices and the supply in g/m3.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "DialogFixture.h"
#include "gui/dialogs/MoistureSupplyDialog.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/RadioGroup.h"

class TestMoistureSupplyDialog : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheClimateFile();
    void fixedSupply();
    void disabledFieldIsNotChecked();
};

void TestMoistureSupplyDialog::opensOnTheClimateFile() {
    DialogFixture f;
    // A fresh fixture opens on the climate-file choice, with the supply field showing 4.000 and
    // disabled.
    MoistureSupplyDialog form(f.s, f.prompts);
    form.show();
    QCOMPARE(form.windowTitle(), QString("Moisture supply"));
    // The design client size, grown only as far as the content needs with the system font.
    QVERIFY(form.width() >= 364 && form.width() <= 380);
    QVERIFY(form.height() >= 134 && form.height() <= 150);
    QCOMPARE(form.RadioGroup1->title(), QString("Indoor moisture supply"));
    QCOMPARE(form.RadioGroup1->Item(0)->text(), QString("Use data given in climate file"));
    QCOMPARE(form.RadioGroup1->Item(1)->text(),
             QString("Use outdoor vapour content and a fixed moisture supply"));
    QStringList labels;
    for (auto* l : form.findChildren<QLabel*>())
        labels << l->text();
    QVERIFY(labels.contains("Fixed moistture supply:"));
    QVERIFY(labels.contains("(g/m3)"));
    QCOMPARE(form.RadioGroup1->ItemIndex(), 0);
    QCOMPARE(form.OvcNumericField1->text(), QString("4.000"));
    // The supply field is enabled only while the fixed-supply choice is checked, and it is
    // disabled again when the first choice is clicked.
    QVERIFY(!form.OvcNumericField1->isEnabled());
    form.RadioGroup1->Item(1)->click();
    QVERIFY(form.OvcNumericField1->isEnabled());
    form.RadioGroup1->Item(0)->click();
    QVERIFY(!form.OvcNumericField1->isEnabled());
    form.BitBtn1->click();
    QVERIFY(!f.s.Input.UseFixedMoistureSupply);
    // Closing on the climate-file choice still stores the field's value divided by 1000: 4.000
    // becomes 0.004.
    QCOMPARE(f.s.Input.MoistureSupply, 0.004);
}

void TestMoistureSupplyDialog::fixedSupply() {
    DialogFixture f;
    MoistureSupplyDialog form(f.s, f.prompts);
    form.show();
    form.RadioGroup1->Item(1)->click();
    TypeInto(form.OvcNumericField1, "2.5");
    form.BitBtn1->click();
    QVERIFY(!form.isVisible());
    // 2.5 typed becomes 0.0025 stored.
    QCOMPARE(f.s.Input.MoistureSupply, 0.0025);
    QVERIFY(f.s.Input.UseFixedMoistureSupply);

    f.s.Input.MoistureSupply = 0.0012346;
    form.show();
    // Reopening after a fixed supply was stored selects the second choice again.
    QCOMPARE(form.RadioGroup1->ItemIndex(), 1);
    // 0.0012346 is shown as 1.0000 × 1000 = 1.2346 rounded to three decimals: "1.235".
    QCOMPARE(form.OvcNumericField1->text(), QString("1.235"));
    form.RadioGroup1->Item(0)->click();
    form.BitBtn1->click();
    QVERIFY(!f.s.Input.UseFixedMoistureSupply);
    // Closing stores the rounded display value, so 0.0012346 comes back as 0.001235.
    QCOMPARE(f.s.Input.MoistureSupply, 0.001235);
}

void TestMoistureSupplyDialog::disabledFieldIsNotChecked() {
    DialogFixture f;
    MoistureSupplyDialog form(f.s, f.prompts);
    form.show();
    form.RadioGroup1->Item(1)->click();
    form.OvcNumericField1->selectAll();
    QTest::keyClick(form.OvcNumericField1, Qt::Key_Backspace);
    QTest::keyClicks(form.OvcNumericField1, "-");
    // Backspace empties the field and the minus key is refused, so the field stays empty.
    QCOMPARE(form.OvcNumericField1->text(), QString("")); // no negative supply
    form.BitBtn1->click();
    QVERIFY(form.isVisible());
    // With the fixed-supply choice checked, Close refuses the empty field with one prompt.
    QCOMPARE(QString::fromStdString(f.prompts.Texts().at(0)), QString("Enter a number."));
    form.RadioGroup1->Item(0)->click();
    // Once the field is disabled by choosing the first option, Close no longer checks it and the
    // dialog closes.
    form.BitBtn1->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(f.s.Input.MoistureSupply, 0.004); // the unreadable entry keeps the stored supply
    QVERIFY(!f.s.Input.UseFixedMoistureSupply);
}

QTEST_MAIN(TestMoistureSupplyDialog)
#include "tst_moisturesupplydialog.moc"
