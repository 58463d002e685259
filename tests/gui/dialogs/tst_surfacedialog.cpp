// The surface-film dialog typed into and closed.
#include <QPushButton>
#include <QtTest>

#include "DialogFixture.h"
#include "gui/dialogs/SurfaceDialog.h"
#include "gui/widgets/NumericField.h"

class TestSurfaceDialog : public QObject {
    Q_OBJECT
private slots:
    void defaultsOpenAndClose();
    void zeroResistanceIsTheStandIn();
    void maskAndRange_data();
    void maskAndRange();
};

void TestSurfaceDialog::defaultsOpenAndClose() {
    DialogFixture f;
    SurfaceDialog form(f.s, f.prompts);
    form.show();
    QCOMPARE(form.windowTitle(), QString("Surface film properties"));
    const QStringList shown = {form.OvcNumericField1->text(), form.OvcNumericField2->text(),
                               form.OvcNumericField5->text(), form.OvcNumericField6->text(),
                               form.OvcNumericField7->text(), form.OvcNumericField8->text()};
    // The six fields show, in order, the outdoor and indoor thermal resistances, the outdoor and
    // indoor vapour resistances, and the outdoor and indoor sun absorptions.
    QCOMPARE(shown, QStringList({"0.04", "0.13", "60", "360", "0.80", "0.00"}));
    form.BitBtn1->click();
    QVERIFY(!form.isVisible());
    // Close stores 0.001 divided by each shown resistance, so 0.04 gives 0.025 and 0.13 about
    // 0.0077.
    QCOMPARE(f.s.Input.FilmLambdaOut, 0.001 / 0.04);
    QCOMPARE(f.s.Input.FilmLambdaIn, 0.001 / 0.13);
    QCOMPARE(f.s.Input.FilmDvOut, 0.001 / 60);
    QCOMPARE(f.s.Input.FilmDvIn, 0.001 / 360);
    // The absorptions are stored as shown, with no conversion.
    QCOMPARE(f.s.Input.SunAbsorptionOut, 0.8);
    QCOMPARE(f.s.Input.SunAbsorptionIn, 0.0);
    QVERIFY(f.prompts.Messages.empty());
}

void TestSurfaceDialog::zeroResistanceIsTheStandIn() {
    DialogFixture f;
    SurfaceDialog form(f.s, f.prompts);
    form.show();
    // Typing 0 into the thermal field and into the field showing 360 gives two zero resistances.
    TypeInto(form.OvcNumericField1, "0");
    TypeInto(form.OvcNumericField6, "0");
    form.close();
    // Closing the window stores 1000 and 100 for these zero entries, not a division by zero.
    QCOMPARE(f.s.Input.FilmLambdaOut, 1000.0);
    QCOMPARE(f.s.Input.FilmDvIn, 100.0);
    form.show();
    // On reopening, the fields show zero in their own formats: "0.00" with two decimals and "0" as
    // a whole number.
    QCOMPARE(form.OvcNumericField1->text(), QString("0.00"));
    QCOMPARE(form.OvcNumericField6->text(), QString("0"));
    form.close();
}

// Each row gives the field's objectName, the keys typed, the text kept after the mask and the
// expected prompt prefix; an empty prefix means Close succeeds.
void TestSurfaceDialog::maskAndRange_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error"); // empty: the dialog closes
    QTest::newRow("absorption 1.5 is out of range") << "OvcNumericField7"
                                                    << "1.5"
                                                    << "1.5"
                                                    << "Enter a number from 0 to 1.";
    // The mask allows two decimals, so the third key is dropped and "0.12" is accepted.
    QTest::newRow("absorption takes two decimals") << "OvcNumericField8"
                                                   << "0.125"
                                                   << "0.12"
                                                   << "";
    // The minus key is dropped and 0.2 is accepted.
    QTest::newRow("no negative resistance") << "OvcNumericField1"
                                            << "-0.2"
                                            << "0.2"
                                            << "";
    QTest::newRow("decimal comma is the point") << "OvcNumericField2"
                                                << "0,2"
                                                << "0.2"
                                                << "";
    // The second separator is dropped, so "0,1,2" becomes "0.12".
    QTest::newRow("a second separator refused") << "OvcNumericField2"
                                                << "0,1,2"
                                                << "0.12"
                                                << "";
    // A refused point refuses the whole entry: never 755 for "75.5".
    QTest::newRow("vapour resistance is whole") << "OvcNumericField5"
                                                << "75.5"
                                                << "75"
                                                << "The decimal part typed here was refused";
    // Only two digits fit before the point, so "123" keeps "12".
    QTest::newRow("two positions before the point") << "OvcNumericField1"
                                                    << "123"
                                                    << "12"
                                                    << "";
    // An emptied field is refused on Close with "Enter a number.".
    QTest::newRow("an emptied field") << "OvcNumericField2"
                                      << ""
                                      << ""
                                      << "Enter a number.";
}

void TestSurfaceDialog::maskAndRange() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    DialogFixture f;
    SurfaceDialog form(f.s, f.prompts);
    form.show();
    // The field is looked up by its objectName, so each row must name an existing NumericField.
    auto* edit = form.findChild<NumericField*>(field);
    QVERIFY(edit);
    edit->selectAll();
    // Delete on the selected text leaves the field empty before the keys are typed.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    form.BitBtn1->click();
    // The dialog stays visible exactly when an error is expected.
    QCOMPARE(form.isVisible(), !error.isEmpty());
    if (!error.isEmpty()) {
        // Only the start of the first prompt is compared, since the decimal-part message continues
        // past the text given in the row.
        QVERIFY(QString::fromStdString(f.prompts.Texts().at(0)).startsWith(error));
        // A refused Close puts the keyboard focus back on the refused field.
        QCOMPARE(form.focusWidget(), edit);
        QCOMPARE(f.s.Input.SunAbsorptionOut, 0.8); // nothing stored yet
    }
}

QTEST_MAIN(TestSurfaceDialog)
#include "tst_surfacedialog.moc"
