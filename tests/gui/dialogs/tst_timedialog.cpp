// The simulation and print time dialog: units, masks, the start-before-stop check.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "DialogFixture.h"
#include "gui/dialogs/TimeDialog.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/RadioGroup.h"

namespace {

QList<double> Shown(const TimeDialog& form) {
    return {form.L_Starttime->Value(), form.L_stoptime->Value(), form.L_startprinttime->Value(),
            form.L_printinterval->Value()};
}

} // namespace

class TestTimeDialog : public QObject {
    Q_OBJECT
private slots:
    void unitsAndTheirMasks();
    void unitChangeWritesBack();
    void startMustPrecedeStop();
    void noTitleBarButtons();
    void sizeShowsTheCaptionWhole();
    void decimalComma_data();
    void decimalComma();
    void refusedDecimalRefusesTheEntry();
};

void TestTimeDialog::unitsAndTheirMasks() {
    DialogFixture f;
    TimeDialog form(f.s, f.prompts);
    form.show();
    QCOMPARE(form.RadioGroup1->ItemIndex(), 2); // seconds at program start
    QCOMPARE(form.L_stoptime->text(), QString("6048000"));
    form.RadioGroup1->Item(0)->click();
    QCOMPARE(Shown(form), QList<double>({0, 70, 0, 7}));
    QCOMPARE(form.L_stoptime->text(), QString("70.0000000"));
    form.RadioGroup1->Item(1)->click();
    QCOMPARE(Shown(form), QList<double>({0, 1680, 0, 168}));
    QCOMPARE(form.L_printinterval->text(), QString("168.000000"));
    form.okbtn->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(f.s.Input.Stoptime, 6048000.0);

    // The unit stays across openings; a start print time of 0.4 s shows in hours.
    f.s.Input.Startprinttime = 0.4;
    form.show();
    QCOMPARE(form.RadioGroup1->ItemIndex(), 1);
    QCOMPARE(form.L_startprinttime->text(), QString("0.000111"));
    form.RadioGroup1->Item(2)->click();
    QCOMPARE(form.L_startprinttime->text(), QString("0"));
    form.okbtn->click();
    QCOMPARE(f.s.Input.Startprinttime, 0.0);
}

void TestTimeDialog::unitChangeWritesBack() {
    DialogFixture f;
    TimeDialog form(f.s, f.prompts);
    form.show();
    form.RadioGroup1->Item(0)->click();
    TypeInto(form.L_stoptime, "10");
    form.RadioGroup1->Item(2)->click(); // written to the data set before the dialog closes
    QCOMPARE(f.s.Input.Stoptime, 864000.0);
    QCOMPARE(form.L_stoptime->text(), QString("864000"));
    // Days allow seven decimals, seconds none: "12.5" is refused whole, never taken as 125.
    TypeInto(form.L_printinterval, "12.5");
    QCOMPARE(form.L_printinterval->text(), QString("12"));
    QVERIFY(!form.L_printinterval->IsValid());
    form.close();
    QVERIFY(form.isVisible());
    QCOMPARE(f.s.Input.Printinterval, 604800.0);
}

void TestTimeDialog::startMustPrecedeStop() {
    DialogFixture f;
    TimeDialog form(f.s, f.prompts);
    form.show();
    TypeInto(form.L_Starttime, "6048000");
    form.okbtn->click();
    QVERIFY(form.isVisible());
    QCOMPARE(f.prompts.Texts(), std::vector<std::string>{"Start time must be smaller than stop time."});
    QCOMPARE(f.prompts.Messages[0].Kind, MsgKind::Information);
    QCOMPARE(f.s.Input.Starttime, 0.0);
    TypeInto(form.L_stoptime, "0");
    form.okbtn->click();
    QVERIFY(form.isVisible());
    QCOMPARE(QString::fromStdString(f.prompts.Texts().back()), QString("Enter a number not less than 1E-6."));
    TypeInto(form.L_stoptime, "6048001");
    form.okbtn->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(f.s.Input.Starttime, 6048000.0);
    QCOMPARE(f.s.Input.Stoptime, 6048001.0);
}

// The caption shows whole in a title bar (bold 11 points beside icon and buttons); the client
// area keeps the design height where the content fits, else grows only as far as it needs.
void TestTimeDialog::sizeShowsTheCaptionWhole() {
    DialogFixture f;
    TimeDialog form(f.s, f.prompts);
    form.show();
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPointSize(11);
    const QFontMetrics fm(titleFont);
    QVERIFY(form.width() >= fm.horizontalAdvance(form.windowTitle()) + 4 * fm.height());
    QVERIFY(form.height() >= 195 && form.height() <= 200);
}

void TestTimeDialog::noTitleBarButtons() {
    DialogFixture f;
    TimeDialog form(f.s, f.prompts);
    QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowSystemMenuHint));
    QCOMPARE(form.okbtn->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(form.windowTitle(), QString("Simulation and print time"));
}

void TestTimeDialog::decimalComma_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<double>("stoptime");
    QTest::newRow("days") << 0 << "10,5"
                          << "10.5" << false << 907200.0;
    QTest::newRow("hours") << 1 << "0,024"
                           << "0.024" << false << 86.4;
    QTest::newRow("a second comma") << 1 << "1,5,5"
                                    << "1.55" << true << 5580.0;
}

// Whole seconds: a refused decimal separator refuses the whole entry until it is corrected, and
// the dialog says so; no other number (24 for "0,024") is left behind.
void TestTimeDialog::refusedDecimalRefusesTheEntry() {
    DialogFixture f;
    TimeDialog form(f.s, f.prompts);
    form.show();
    form.RadioGroup1->Item(2)->click();
    TypeInto(form.L_printinterval, "0,024");
    QCOMPARE(form.L_printinterval->text(), QString("0"));
    QVERIFY(form.L_printinterval->ShowsRefusal());
    const QString hint = form.L_printinterval->RefusalHint();
    QVERIFY(hint.contains("A whole number of up to 9 digits, not less than 1E-6."));
    // The hint shows whole, inside the dialog.
    auto* label = form.findChild<QLabel*>("RefusalHint");
    QVERIFY(label);
    QVERIFY(form.rect().contains(label->geometry()));
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    form.okbtn->click();
    QVERIFY(form.isVisible());
    QCOMPARE(f.prompts.Messages.size(), std::size_t(1));
    QVERIFY(f.prompts.Messages[0].Text.find("refused") != std::string::npos);
    QCOMPARE(f.s.Input.Printinterval, 604800.0);
    // Corrected: the field takes numbers again.
    QTest::keyClick(form.L_printinterval, Qt::Key_Backspace);
    QTest::keyClicks(form.L_printinterval, "30");
    QCOMPARE(form.L_printinterval->text(), QString("30"));
    form.okbtn->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(f.s.Input.Printinterval, 30.0);
}

void TestTimeDialog::decimalComma() {
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    QFETCH(double, stoptime);
    DialogFixture f;
    TimeDialog form(f.s, f.prompts);
    form.show();
    form.RadioGroup1->Item(unit)->click();
    TypeInto(form.L_stoptime, typed);
    QCOMPARE(form.L_stoptime->text(), shown);
    QCOMPARE(form.L_stoptime->ShowsRefusal(), refused);
    form.okbtn->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(f.s.Input.Stoptime, stoptime);
}

QTEST_MAIN(TestTimeDialog)
#include "tst_timedialog.moc"
