// The number-of-layers dialog typed into and closed.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "DialogFixture.h"
#include "gui/dialogs/LayersDialog.h"
#include "gui/widgets/NumericField.h"

// Each test slot that opens the dialog builds its own DialogFixture, so no data set or prompt
// record carries over from one slot to the next.
class TestLayersDialog : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void entries_data();
    void entries();
    void slotsKeepTheirValues();
};

void TestLayersDialog::layout() {
    DialogFixture f;
    // The dialog is built over the fixture's data set f.s and reports refusals through f.prompts,
    // which the later checks read back.
    LayersDialog form(f.s, f.prompts);
    form.show();
    QCOMPARE(form.windowTitle(), QString("Layers"));
    QCOMPARE(form.findChild<QLabel*>("Label1")->text(), QString("Number of layers:"));
    QCOMPARE(form.findChild<QLabel*>("MaxLayer")->text(), QString("(Max 20)"));
    QCOMPARE(form.findChild<QPushButton*>("BitBtn1")->text(), QString("Close"));
    // A fresh fixture holds one layer, so the field opens showing "1" and holds the keyboard
    // focus.
    QCOMPARE(form.Num_layers->text(), QString("1"));
    QCOMPARE(form.focusWidget(), form.Num_layers);
}

// Each row gives the keys typed, the text the field keeps after its mask, whether Close then hides
// the dialog, and NumLayers afterwards; refused rows leave the fixture's 1 in place.
void TestLayersDialog::entries_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // what the mask let through
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("stored");
    QTest::newRow("20 is the most") << "20"
                                    << "20" << true << 20;
    QTest::newRow("21 is refused") << "21"
                                   << "21" << false << 1;
    QTest::newRow("0 is refused") << "0"
                                  << "0" << false << 1;
    // The mask drops the minus key, so "-3" becomes "3", which lies in 1..20 and is stored on
    // Close.
    QTest::newRow("a minus never enters") << "-3"
                                          << "3" << true << 3;
    // A refused point refuses the whole entry: never 25 for "2.5".
    QTest::newRow("no point in a whole number") << "2.5"
                                                << "2" << false << 1;
    // Letters are dropped key by key, so "a7b" leaves "7", a valid count.
    QTest::newRow("letters beep") << "a7b"
                                  << "7" << true << 7;
}

void TestLayersDialog::entries() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, closes);
    QFETCH(int, stored);
    DialogFixture f;
    LayersDialog form(f.s, f.prompts);
    form.show();
    TypeInto(form.Num_layers, typed);
    // The text is compared before Close so the mask's result is checked apart from the range check
    // that Close runs.
    QCOMPARE(form.Num_layers->text(), shown);
    form.BitBtn1->click();
    QCOMPARE(form.isVisible(), !closes);
    // On a refused Close the dialog stays open and NumLayers keeps its previous value of 1.
    QCOMPARE(f.s.Input.NumLayers, stored);
    if (!closes) {
        // A refused Close records exactly one prompt.
        QCOMPARE(f.prompts.Texts().size(), std::size_t{1});
        const QString message = QString::fromStdString(f.prompts.Texts()[0]);
        // An entry with a point gets its own message, checked by prefix only; a whole number
        // outside 1..20, such as 21 or 0, gets the fixed range message.
        if (typed.contains('.'))
            QVERIFY2(message.startsWith("The decimal part typed here was refused"), qPrintable(message));
        else
            QCOMPARE(message, QString("Enter a whole number from 1 to 20."));
        // Put right, the dialog closes.
        TypeInto(form.Num_layers, "4");
        // TypeInto replaces the field's text, so after "21" the field holds 4, not 214, and Close
        // accepts it.
        form.BitBtn1->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(f.s.Input.NumLayers, 4);
    }
}

void TestLayersDialog::slotsKeepTheirValues() {
    DialogFixture f;
    LayersDialog form(f.s, f.prompts);
    // Each call opens, types and closes the window without pressing Close, so closing the window
    // alone must store the count.
    auto setLayers = [&](const char* n) {
        form.show();
        TypeInto(form.Num_layers, n);
        form.close();
    };
    setLayers("5");
    f.s.Input.Layer[4].Length = 0.3; // edited while in use
    setLayers("2");
    QCOMPARE(f.s.Input.NumLayers, 2);
    setLayers("5");
    QCOMPARE(f.s.Input.NumLayers, 5);
    // Shrinking to 2 layers and growing back to 5 leaves layer 4 with its edited 0.3 and layer 5
    // with 0.1.
    QCOMPARE(f.s.Input.Layer[4].Length, 0.3);
    QCOMPARE(f.s.Input.Layer[5].Length, 0.1);
}

QTEST_MAIN(TestLayersDialog)
#include "tst_layersdialog.moc"
