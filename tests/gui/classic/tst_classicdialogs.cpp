// The classic edition's input dialogs: the mesh, thermal data and moisture data grids, the
// surface film and miscellaneous data dialogs, and the about box, with their own defaults.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "classic/core/OstrumRules.h"
#include "classic/gui/AboutBox.h"
#include "classic/gui/AirFlowDialog.h"
#include "classic/gui/MeshDialog.h"
#include "classic/gui/MoistureDialog.h"
#include "classic/gui/SurfaceDialog.h"
#include "classic/gui/ThermalDialog.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/TableGrid.h"
#include "support/Fixtures.h"

namespace {

// The classic default data set with `layers` layers in use.
struct Classic : SessionCase {
    explicit Classic(int layers = 1) : SessionCase(OstrumRules()) { s.Input.NumLayers = layers; }
};

QModelIndex Cell(TableGrid* grid, int layer, int column) {
    return grid->model()->index(layer - 1, column);
}

QString Text(TableGrid* grid, int layer, int column) {
    return Cell(grid, layer, column).data().toString();
}

// Opens a cell by typing into it, as a user does, and returns its editor.
QWidget* TypeIntoCell(TableGrid* grid, int layer, int column, const QString& text) {
    grid->setCurrentIndex(Cell(grid, layer, column));
    QTest::keyClick(grid, text.at(0).toLatin1());
    QWidget* editor = grid->Delegate()->OpenEditor();
    if (editor && text.size() > 1) QTest::keyClicks(editor, text.mid(1));
    return editor;
}

void TypeInto(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
}

QStringList Headings(TableGrid* grid) {
    QStringList h;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        h << grid->model()->headerData(c, Qt::Horizontal).toString();
    return h;
}

} // namespace

class TestClassicDialogs : public QObject {
    Q_OBJECT
private slots:
    void clientHeights_data();
    void clientHeights();
    void meshGrid();
    void meshEditorTakesAtMost50Cells();
    void meshCloseCheck_data();
    void meshCloseCheck();
    void meshClosesUncheckedDuringARun();
    void thermalGrid();
    void moistureGridShowsDvTimesAMillion();
    void moistureEditorLimits_data();
    void moistureEditorLimits();
    void surfaceDialogEditsTheFilmLayer();
    void surfaceDialogRanges_data();
    void surfaceDialogRanges();
    void miscellaneousData();
    void aboutBox();
};

void TestClassicDialogs::clientHeights_data() {
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("mesh");
    QTest::addColumn<int>("table"); // thermal and moisture data
    QTest::newRow("one layer") << 1 << 123 << 130;
    QTest::newRow("one layer less than the limit") << 11 << 373 << 380;
    QTest::newRow("at the limit") << 13 << 400 << 400;
    QTest::newRow("twenty layers") << 20 << 400 << 400;
}

void TestClassicDialogs::clientHeights() {
    QFETCH(int, layers);
    QFETCH(int, mesh);
    QFETCH(int, table);
    Classic c(layers);
    classic::MeshDialog meshForm(c.s, c.prompts);
    classic::ThermalDialog thermalForm(c.s, c.prompts);
    classic::MoistureDialog moistureForm(c.s, c.prompts);
    meshForm.show();
    thermalForm.show();
    moistureForm.show();
    QCOMPARE(meshForm.height(), mesh);
    QCOMPARE(thermalForm.height(), table);
    QCOMPARE(moistureForm.height(), table);
    QCOMPARE(meshForm.Panel1->height(), 63);
    QCOMPARE(thermalForm.Panel1->height(), 45);
    QCOMPARE(meshForm.OvcTable1->model()->rowCount(), layers);
    meshForm.close();
    thermalForm.close();
    moistureForm.close();
}

void TestClassicDialogs::meshGrid() {
    Classic c(3);
    classic::MeshDialog form(c.s, c.prompts);
    form.show();
    QCOMPARE(form.windowTitle(), QString("Mesh in x-direction"));
    QCOMPARE(form.width(), 213);
    TableGrid* grid = form.OvcTable1;
    QCOMPARE(Headings(grid), QStringList({"Layer", "Length [m]", "Cells"}));
    QCOMPARE(grid->columnWidth(0), 60);
    QCOMPARE(grid->columnWidth(1), 80);
    QCOMPARE(grid->columnWidth(2), 50);
    QCOMPARE(grid->horizontalHeader()->height(), 29);
    QCOMPARE(Text(grid, 1, 1), QString("0.10000"));
    QCOMPARE(Text(grid, 1, 2), QString("5"));
    QCOMPARE(Text(grid, 3, 2), QString("1"));
    QCOMPARE(form.NXLabel->text(), QString("N=7"));
    // Enter from the last column goes to the first data column of the next row, and from the
    // last row back to row 1.
    grid->setCurrentIndex(Cell(grid, 2, 2));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(grid->currentIndex(), Cell(grid, 3, 1));
    grid->setCurrentIndex(Cell(grid, 3, 2));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(grid->currentIndex(), Cell(grid, 1, 1));
    form.BitBtn2->click();
    QVERIFY(!form.isVisible());
    QVERIFY(c.prompts.Messages.empty());
}

void TestClassicDialogs::meshEditorTakesAtMost50Cells() {
    Classic c(2);
    classic::MeshDialog form(c.s, c.prompts);
    form.show();
    auto* editor = qobject_cast<NumericField*>(TypeIntoCell(form.OvcTable1, 2, 2, "60"));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(form.OvcTable1->Delegate()->OpenEditor(), editor); // still in edit
    QCOMPARE(c.prompts.Texts(), std::vector<std::string>{"Enter a whole number not greater than 50."});
    QCOMPARE(c.s.Input.Layer[2].Cells, 1);
    TypeInto(editor, "50");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(c.s.Input.Layer[2].Cells, 50);
    QTRY_COMPARE(form.NXLabel->text(), QString("N=55"));
    form.BitBtn2->click();
    QVERIFY(!form.isVisible());
}

void TestClassicDialogs::meshCloseCheck_data() {
    QTest::addColumn<int>("cells");     // in each of three layers
    QTest::addColumn<double>("length"); // of layer 2 [m]
    QTest::addColumn<QString>("message");
    QTest::newRow("three layers of 40 cells")
        << 40 << 0.1 << "Max number of cells is 100. There is now 120. Please reduce the number of cells.";
    QTest::newRow("a layer thinner than 1e-6 m") << 5 << 0.0000005 << "Lengths should be larger than zero!";
    QTest::newRow("no cells in a layer")
        << 0 << 0.1
        << "The number of cells in each layer must be between 1 and 100. Please reduce number in layer 1.";
    QTest::newRow("equal w1 and w2 are not checked here") << 5 << 0.1 << "";
}

void TestClassicDialogs::meshCloseCheck() {
    QFETCH(int, cells);
    QFETCH(double, length);
    QFETCH(QString, message);
    Classic c(3);
    for (int k = 1; k <= 3; ++k) {
        c.s.Input.Layer[k].Cells = cells;
        c.s.Input.Layer[k].W2 = c.s.Input.Layer[k].W1;
    }
    c.s.Input.Layer[2].Length = length;
    classic::MeshDialog form(c.s, c.prompts);
    form.show();
    form.BitBtn2->click();
    if (message.isEmpty()) {
        QVERIFY(!form.isVisible());
        QVERIFY(c.prompts.Messages.empty());
        return;
    }
    QVERIFY(form.isVisible());
    QCOMPARE(c.prompts.Messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(c.prompts.Messages[0].Text), message);
    QCOMPARE(c.prompts.Messages[0].Kind, MsgKind::Information);
    form.hide();
}

void TestClassicDialogs::meshClosesUncheckedDuringARun() {
    Classic c(3);
    for (int k = 1; k <= 3; ++k)
        c.s.Input.Layer[k].Cells = 40;
    classic::MeshDialog form(c.s, c.prompts);
    c.s.Run.RunActive = true;
    form.show();
    form.BitBtn2->click();
    QVERIFY(!form.isVisible());
    QVERIFY(c.prompts.Messages.empty());
}

void TestClassicDialogs::thermalGrid() {
    Classic c(2);
    c.s.Input.Layer[2].Capacity = 1800000;
    classic::ThermalDialog form(c.s, c.prompts);
    form.show();
    QCOMPARE(form.windowTitle(), QString("Thermal data"));
    QCOMPARE(form.width(), 341);
    TableGrid* grid = form.OvcTable1;
    QCOMPARE(Headings(grid),
             QStringList({"Layer", QString::fromUtf8("Lambda [W/(m·K)]"),
                          QString::fromUtf8("Capacity  [J/(m³·K)]"), QString::fromUtf8("Tstart (°C)")}));
    QCOMPARE(grid->horizontalHeader()->height(), 55);
    QCOMPARE(Text(grid, 1, 1), QString("0.03450"));
    QCOMPARE(Text(grid, 1, 2), QString("16800.00"));
    QCOMPARE(Text(grid, 2, 2), QString("1800000.00"));
    QCOMPARE(Text(grid, 2, 3), QString("10.00000"));
    // A Lambda of 60 is refused by its editor; 50 is taken.
    auto* editor = qobject_cast<NumericField*>(TypeIntoCell(grid, 2, 1, "60"));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(grid->Delegate()->OpenEditor(), editor);
    QCOMPARE(c.prompts.Messages.size(), std::size_t{1});
    QCOMPARE(c.s.Input.Layer[2].Lambda, 0.04);
    TypeInto(editor, "50");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(c.s.Input.Layer[2].Lambda, 50.0);
    // The capacity is held as shown, in J/(m3 K).
    editor = qobject_cast<NumericField*>(TypeIntoCell(grid, 1, 2, "900000"));
    QVERIFY(editor);
    form.BitBtn2->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(c.s.Input.Layer[1].Capacity, 900000.0);
    QCOMPARE(c.s.Input.Layer[2].Capacity, 1800000.0);
}

void TestClassicDialogs::moistureGridShowsDvTimesAMillion() {
    Classic c(2);
    c.s.Input.Layer[2].Dv = 2.5e-5;
    c.s.Input.Layer[2].W2 = c.s.Input.Layer[2].W1; // equal w1 and w2 are accepted
    classic::MoistureDialog form(c.s, c.prompts);
    form.show();
    QCOMPARE(form.windowTitle(), QString("Moisture data"));
    QCOMPARE(form.width(), 431);
    TableGrid* grid = form.OvcTable1;
    QCOMPARE(Headings(grid), QStringList({"Layer ", "Dv [m2/s] (*1E6)", "Phi  [%]", "w1 [kg/m3]",
                                          "w2 [kg/m3]", "w(init) [kg/m3]"}));
    QCOMPARE(Text(grid, 2, 1), QString("25.000"));
    QCOMPARE(Text(grid, 1, 1), QString("18.300"));
    QCOMPARE(Text(grid, 1, 2), QString("50.00"));
    QCOMPARE(c.s.Input.Layer[2].Dv, 25.0); // in display units while open
    QVERIFY(TypeIntoCell(grid, 1, 1, "2"));
    form.BitBtn2->click();
    QVERIFY(!form.isVisible());
    QVERIFY(c.prompts.Messages.empty());
    QCOMPARE(c.s.Input.Layer[1].Dv, 2e-6);
    QCOMPARE(c.s.Input.Layer[2].Dv, 2.5e-5);
    QCOMPARE(c.s.Input.Layer[3].Dv, 1e-5); // not in use, not converted
}

void TestClassicDialogs::moistureEditorLimits_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("Dv 50") << 1 << "50" << true;
    QTest::newRow("Dv above 50") << 1 << "50.001" << false;
    QTest::newRow("Dv 0") << 1 << "0" << false;
    QTest::newRow("Phi 100") << 2 << "100" << true;
    QTest::newRow("Phi 0.5") << 2 << "0.5" << false;
    QTest::newRow("w2 0") << 4 << "0" << true;
}

void TestClassicDialogs::moistureEditorLimits() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    Classic c(1);
    classic::MoistureDialog form(c.s, c.prompts);
    form.show();
    auto* editor = qobject_cast<NumericField*>(TypeIntoCell(form.OvcTable1, 1, column, typed));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(c.prompts.Messages.empty(), taken);
    QCOMPARE(form.OvcTable1->Delegate()->OpenEditor() == editor, !taken);
    if (!taken) TypeInto(editor, "1");
    form.BitBtn2->click();
    QVERIFY(!form.isVisible());
}

void TestClassicDialogs::surfaceDialogEditsTheFilmLayer() {
    Classic c;
    classic::SurfaceDialog form(c.s, c.prompts);
    form.show();
    QCOMPARE(form.windowTitle(), QString("Surface film properties"));
    const QStringList shown = {form.OvcNumericField1->text(), form.OvcNumericField2->text(),
                               form.OvcNumericField3->text(), form.OvcNumericField4->text(),
                               form.OvcNumericField5->text(), form.OvcNumericField6->text(),
                               form.OvcNumericField7->text(), form.OvcNumericField8->text()};
    QCOMPARE(shown, QStringList({"0.001200", "0.003800", "0.029000", "0.029000", "25.00", "25.00", "1.00000",
                                 "1.00000"}));
    // Without the outdoor and indoor labels of keltra.
    QStringList labels;
    for (auto* label : form.findChildren<QLabel*>())
        labels << label->text();
    QVERIFY(labels.contains("Left side"));
    QVERIFY(labels.contains("Right side"));
    QVERIFY(labels.contains("Thermal cond. of  surface air layer:"));
    QVERIFY(!labels.join(' ').contains("outdoor"));

    TypeInto(form.OvcNumericField2, "0.002");
    TypeInto(form.OvcNumericField5, "12.5");
    TypeInto(form.OvcNumericField7, "0.8");
    form.BitBtn1->click();
    QVERIFY(!form.isVisible());
    QVERIFY(c.prompts.Messages.empty());
    QCOMPARE(c.s.Input.FilmThicknessOut, 0.0012);
    QCOMPARE(c.s.Input.FilmThicknessIn, 0.002);
    QCOMPARE(c.s.Input.FilmLambdaOut, 0.029);
    QCOMPARE(c.s.Input.FilmDvOut, 12.5e-6);
    QCOMPARE(c.s.Input.FilmDvIn, 25.0 * 1e-6);
    // The absorption factor is a 32-bit real.
    QCOMPARE(c.s.Input.SunAbsorptionOut, static_cast<double>(0.8f));
    QCOMPARE(c.s.Input.SunAbsorptionIn, 1.0);
}

void TestClassicDialogs::surfaceDialogRanges_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("thickness 0.00001") << "OvcNumericField1"
                                       << "0.00001" << true;
    QTest::newRow("thickness 0") << "OvcNumericField1"
                                 << "0" << false;
    QTest::newRow("conductivity 0") << "OvcNumericField4"
                                    << "0" << false;
    QTest::newRow("Dv 0.01") << "OvcNumericField6"
                             << "0.01" << true;
    QTest::newRow("Dv 0") << "OvcNumericField6"
                          << "0" << false;
    QTest::newRow("absorption 1") << "OvcNumericField8"
                                  << "1" << true;
    QTest::newRow("absorption 0") << "OvcNumericField8"
                                  << "0" << false;
}

void TestClassicDialogs::surfaceDialogRanges() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    Classic c;
    classic::SurfaceDialog form(c.s, c.prompts);
    form.show();
    TypeInto(form.findChild<NumericField*>(field), typed);
    form.BitBtn1->click();
    QCOMPARE(form.isVisible(), !taken);
    QCOMPARE(c.prompts.Messages.empty(), taken);
    form.hide();
}

void TestClassicDialogs::miscellaneousData() {
    Classic c;
    classic::AirFlowDialog form(c.s, c.prompts);
    form.show();
    QCOMPARE(form.windowTitle(), QString("Miscellaneous data"));
    QCOMPARE(form.size(), QSize(448, 114));
    QCOMPARE(form.OvcNumericField1->text(), QString("1.000"));
    QCOMPARE(form.OvcNumericField2->text(), QString("20.00"));
    QStringList labels;
    for (auto* label : form.findChildren<QLabel*>())
        labels << label->text();
    QVERIFY(labels.contains("Pressure resistance over wall (*1E-10):"));
    QVERIFY(labels.contains("(Pa/(m3/(m2,s)))"));
    // 0 and negative values are refused by the field itself: 0 by its range, the minus sign by
    // its mask.
    TypeInto(form.OvcNumericField1, "0");
    form.BitBtn1->click();
    QVERIFY(form.isVisible());
    QCOMPARE(c.prompts.Messages.size(), std::size_t{1});
    TypeInto(form.OvcNumericField1, "-1");
    QCOMPARE(form.OvcNumericField1->text(), QString("1"));
    // Small values need no near-zero check: 0.002 closes at once.
    c.prompts.Messages.clear();
    TypeInto(form.OvcNumericField1, "0.002");
    form.BitBtn1->click();
    QVERIFY(!form.isVisible());
    QVERIFY(c.prompts.Messages.empty());
    QCOMPARE(c.s.Input.AirFlowResistance, 0.002 * 1e10);
}

void TestClassicDialogs::aboutBox() {
    classic::AboutBox box;
    box.show();
    QCOMPARE(box.windowTitle(), QString("About"));
    QCOMPARE(box.findChild<QLabel*>("ProductName")->text(), QString("OSTRUM 2.0"));
    QCOMPARE(box.findChild<QLabel*>("Version")->text(), QString("Version 2.0 Beta (Feb 14, 1999)"));
    QCOMPARE(box.OKButton->text(), QString("Close"));
    box.OKButton->click();
    QVERIFY(!box.isVisible());
}

QTEST_MAIN(TestClassicDialogs)
#include "tst_classicdialogs.moc"
