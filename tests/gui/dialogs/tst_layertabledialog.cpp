// The mesh and material table: the grid typed into, Enter's wrap-around, the close check, the
// display units and the material list.
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include "DialogFixture.h"
#include "core/dialogs/LayerTable.h"
#include "gui/dialogs/LayerTableDialog.h"
#include "gui/dialogs/LayerTableModel.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/TableGrid.h"

namespace {

// Three CR LF lines: the first and third are a name followed by six space-separated numbers, the
// second uses tabs between its fields, and badMaterialLineChangesNothing expects that tabbed line
// to be refused.
const char* const MaterialFile = "Brick 2 95 1 150 0.6 1.8\r\n"
                                 "Tabbed\t2\t95\t1\t150\t0.6\t1.8\r\n"
                                 "Mineral wool 20 90 0.1 1 0.04 0.03\r\n";

// The material file is written into the fixture's dir and NumLayers is set before the dialog is
// constructed, because materialListFile reads the material items straight after construction, with
// no show.
struct Table : DialogFixture {
    explicit Table(int layers, const char* materials = MaterialFile) {
        // A null pointer writes no file, which is how materialListFile tests the missing-file
        // case.
        if (materials) dir.Write("Mtrlkeltra.txt", materials);
        s.Input.NumLayers = layers;
        form = std::make_unique<LayerTableDialog>(s, prompts);
        grid = form->OvcTable1;
    }
    // Layers are numbered from 1 in the data set but rows from 0 in the model, so layer 1 maps to
    // row 0.
    QModelIndex Cell(int layer, int column) const { return grid->model()->index(layer - 1, column); }
    QString Text(int layer, int column) const { return Cell(layer, column).data().toString(); }
    // Opens the cell by typing into it, as a user does, and returns its editor.
    QWidget* TypeIntoCell(int layer, int column, const QString& text) {
        grid->setCurrentIndex(Cell(layer, column));
        // The text must not be empty, since at(0) reads its first character; that first key goes
        // to the grid, whose current cell must open an editor for it.
        QTest::keyClick(grid, text.at(0).toLatin1());
        // OpenEditor gives null when no editor opened, so the remaining keys are sent only when
        // one exists; callers QVERIFY the result.
        QWidget* editor = grid->Delegate()->OpenEditor();
        if (editor && text.size() > 1) QTest::keyClicks(editor, text.mid(1));
        return editor;
    }
    std::unique_ptr<LayerTableDialog> form;
    TableGrid* grid = nullptr;
};

} // namespace

class TestLayerTableDialog : public QObject {
    Q_OBJECT
private slots:
    void headingsAndDisplayUnits();
    void cellCountLabel();
    void cellEditorRefusesAndStaysInEdit();
    void enterMovesRightAndWrapsAround();
    void closeCheck_data();
    void closeCheck();
    void layerColumnStaysWhenScrolledSideways();
    void heightFollowsTheLayers_data();
    void heightFollowsTheLayers();
    void materialFillsTheRow();
    void badMaterialLineChangesNothing();
    void materialListFile_data();
    void materialListFile();
    void decimalCommaInCells_data();
    void decimalCommaInCells();
    void refusedKeyIsShownAtTheCell();
    void typedMaterialNameReplacesTheOld_data();
    void typedMaterialNameReplacesTheOld();
    void widestValuesFitTheirColumns();
    void materialListIsAsWideAsItsLongestLine();
};

void TestLayerTableDialog::headingsAndDisplayUnits() {
    Table t(1);
    // Dv and Capacity are set in stored units; the grid shows them scaled, so 2e-6 appears as
    // "2.000" and 1800000 appears as "1.8000", matching the MJ heading.
    t.s.Input.Layer[1].Dv = 2e-6;
    t.s.Input.Layer[1].Capacity = 1800000;
    t.form->show();
    QCOMPARE(t.form->windowTitle(), QString("Moisture and thermal data"));
    auto* model = t.grid->model();
    // The model has 13 columns, and column 0 holds the layer number.
    QCOMPARE(model->columnCount(), 13);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Layer "));
    QCOMPARE(model->headerData(11, Qt::Horizontal).toString(), QString::fromUtf8("Capacity  [MJ/(m³·K)]"));
    QCOMPARE(t.grid->columnWidth(3), 138);
    QCOMPARE(t.grid->horizontalHeader()->height(), 55);
    QCOMPARE(t.grid->rowHeight(0), 25);
    QCOMPARE(t.Text(1, ColLayer), QString("1"));
    QCOMPARE(t.Text(1, ColDv), QString("2.000"));
    QCOMPARE(t.Text(1, ColCapacity), QString("1.8000"));
    QCOMPARE(t.Text(1, ColMaterial), QString("none"));
    // The layer-number column cannot be edited, and the current cell starts on Length, the first
    // editable column.
    QVERIFY(!(model->flags(t.Cell(1, ColLayer)) & Qt::ItemIsEditable));
    QCOMPARE(t.grid->currentIndex(), t.Cell(1, ColLength));
    t.form->BitBtn2->click();
    QVERIFY(!t.form->isVisible());
    // Closing converts the display values back to exactly the stored numbers that were set before
    // show.
    QCOMPARE(t.s.Input.Layer[1].Dv, 2e-6);
    QCOMPARE(t.s.Input.Layer[1].Capacity, 1800000.0);
}

void TestLayerTableDialog::cellCountLabel() {
    Table t(3);
    t.form->show();
    // Three layers at the default 5 cells each give N=15.
    QCOMPARE(t.form->NXLabel->text(), QString("N=15"));
    // While the total is within the limit, the label's background matches the dialog's button
    // colour.
    QCOMPARE(t.form->NXLabel->palette().color(QPalette::Window), t.form->palette().color(QPalette::Button));
    QCOMPARE(t.grid->model()->rowCount(), 3);
    for (int layer : {1, 2}) {
        QWidget* editor = t.TypeIntoCell(layer, ColCells, "50");
        QVERIFY(editor);
        // Return commits each editor at once, which is why Layer[2].Cells already reads 50 before
        // any Close.
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QCOMPARE(t.s.Input.Layer[2].Cells, 50);
    // The total becomes 50 + 50 + 5 = 105, over 100, so the label adds the maximum and turns
    // yellow.
    QCOMPARE(t.form->NXLabel->text(), QString("N=105 (Max=100)"));
    QCOMPARE(t.form->NXLabel->palette().color(QPalette::Window), QColor(Qt::yellow));
}

void TestLayerTableDialog::cellEditorRefusesAndStaysInEdit() {
    Table t(2);
    t.form->show();
    // 51 is over the per-layer limit of 50 shown in the prompt below.
    auto* editor = qobject_cast<NumericField*>(t.TypeIntoCell(1, ColCells, "51"));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("51"));
    // Return on a refused value leaves the same editor open on the same cell, records one prompt
    // and keeps the stored 5.
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(t.grid->Delegate()->OpenEditor(), editor); // still in edit
    QCOMPARE(t.grid->currentIndex(), t.Cell(1, ColCells));
    QCOMPARE(t.prompts.Texts(), std::vector<std::string>{"Enter a whole number not greater than 50."});
    QCOMPARE(t.s.Input.Layer[1].Cells, 5);
    // Closing ends the edit first and reports the same.
    t.form->BitBtn2->click();
    QVERIFY(t.form->isVisible());
    QCOMPARE(t.prompts.Texts().size(), std::size_t{2});
    // The mask refuses what cannot be part of a count; the entry can be put right.
    editor->selectAll();
    QTest::keyClicks(editor, "4x2");
    // The 'x' is dropped by the mask, leaving "42", which is within 50.
    QCOMPARE(editor->text(), QString("42"));
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY lets the event loop deliver the commit before the stored value is read.
    QTRY_COMPARE(t.s.Input.Layer[1].Cells, 42);
    // After the commit the current cell moves right from Cells to Material.
    QCOMPARE(t.grid->currentIndex(), t.Cell(1, ColMaterial));
}

void TestLayerTableDialog::enterMovesRightAndWrapsAround() {
    Table t(3);
    t.form->show();
    // Not editing: Enter moves like the right arrow and passes the spacer column.
    t.grid->setCurrentIndex(t.Cell(2, ColWstart));
    QTest::keyClick(t.grid, Qt::Key_Return);
    // From Wstart, Enter lands on Lambda, passing over the spacer column between them.
    QCOMPARE(t.grid->currentIndex(), t.Cell(2, ColLambda));
    t.grid->setCurrentIndex(t.Cell(2, ColTstart));
    QTest::keyClick(t.grid, Qt::Key_Right);
    // Right from Tstart, the last column, wraps to Length of the next layer.
    QCOMPARE(t.grid->currentIndex(), t.Cell(3, ColLength));
    // Editing the last cell of the last row: Enter stores it and goes to row 1, Length.
    QWidget* editor = t.TypeIntoCell(3, ColTstart, "-12.5");
    QVERIFY(editor);
    // Key_Enter, the keypad key, commits the same way as Return.
    QTest::keyClick(editor, Qt::Key_Enter);
    QTRY_COMPARE(t.s.Input.Layer[3].Tstart, -12.5);
    QCOMPARE(t.grid->currentIndex(), t.Cell(1, ColLength));
    QVERIFY(!t.grid->Delegate()->OpenEditor());
    // The cell shows two decimals, so -12.5 reads "-12.50".
    QCOMPARE(t.Text(3, ColTstart), QString("-12.50"));
}

// Each row names one cell and the text typed into it; message is the expected Information prompt,
// or empty when Close should hide the dialog.
void TestLayerTableDialog::closeCheck_data() {
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Layer 1 at 50 cells, layer 2 at the default 5 and layer 3 preset to 50 give 105, over the
    // 100 allowed.
    QTest::newRow("total cells")
        << 1 << int(ColCells) << "50"
        << "Max number of cells is 100. There is now 105. Please reduce the number of cells.";
    QTest::newRow("zero length") << 2 << int(ColLength) << "0"
                                 << "Lengths should be larger than zero!";
    // 0.00001 is above zero, so Close succeeds.
    QTest::newRow("ten micrometres") << 2 << int(ColLength) << "0.00001"
                                     << "";
    QTest::newRow("no cells") << 1 << int(ColCells) << "0"
                              << "The number of cells in each layer must be between 1 and 100. Please reduce "
                                 "number in layer 1.";
    // W1 must stay below W2 within a layer; typing 1 here makes the two equal, which Close
    // refuses.
    QTest::newRow("w1 equal to w2") << 2 << int(ColW1) << "1"
                                    << "W2 has to be greater than W1 in layer 2.";
}

void TestLayerTableDialog::closeCheck() {
    QFETCH(int, layer);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Table t(3);
    // Cells is set after construction but before show, and it still counts in the 105 total, so
    // the grid reads the data set when it is shown.
    t.s.Input.Layer[3].Cells = 50;
    t.form->show();
    // The edit is still open when the dialog is asked to close.
    QVERIFY(t.TypeIntoCell(layer, column, typed));
    t.form->BitBtn2->click();
    if (message.isEmpty()) {
        QVERIFY(!t.form->isVisible());
        QVERIFY(t.prompts.Messages.empty());
        // A successful close converts the displayed 18.3 back to a stored Dv of 1.83e-5.
        QCOMPARE(t.s.Input.Layer[1].Dv, 1.83e-5);
        return;
    }
    QVERIFY(t.form->isVisible());
    QCOMPARE(t.prompts.Messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(t.prompts.Messages[0].Text), message);
    QCOMPARE(t.prompts.Messages[0].Kind, MsgKind::Information);
    // Still in display units while the dialog stays open.
    QCOMPARE(t.s.Input.Layer[1].Dv, 18.3);
}

void TestLayerTableDialog::layerColumnStaysWhenScrolledSideways() {
    Table t(2);
    t.form->show();
    // At 400 pixels wide the grid cannot show every column, so making Tstart current scrolls it
    // sideways.
    t.form->resize(400, t.form->height());
    t.grid->setCurrentIndex(t.Cell(1, ColTstart));
    QVERIFY(t.grid->horizontalScrollBar()->value() > 0);
    // The layer number is drawn by a separate locked view at the grid's left frame edge, 50 pixels
    // wide.
    QTableView* locked = t.grid->LockedColumn();
    QVERIFY(locked && locked->isVisible());
    QCOMPARE(locked->geometry().left(), t.grid->frameWidth());
    QCOMPARE(locked->columnWidth(0), 50);
    // The locked view uses the same model, so row 1 still shows layer "2".
    QCOMPARE(locked->model()->index(1, ColLayer).data().toString(), QString("2"));
    // Back to the first data column: it shows beside the locked column, not beneath it.
    t.grid->setCurrentIndex(t.Cell(1, ColLength));
    QCOMPARE(t.grid->visualRect(t.Cell(1, ColLength)).left(), 50);
}

// The expected height grows by the row height of 25 for each layer: 121 for 1 layer, 121 + 11 × 25
// = 396 for 12, and 13 layers would need 421 but stop at 400.
void TestLayerTableDialog::heightFollowsTheLayers_data() {
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("height");
    QTest::newRow("1 layer") << 1 << 121;
    QTest::newRow("12 layers") << 12 << 396;
    QTest::newRow("13 layers") << 13 << 400;
}

void TestLayerTableDialog::heightFollowsTheLayers() {
    QFETCH(int, layers);
    QFETCH(int, height);
    Table t(layers);
    // Each layer is given one cell, so the cell total stays far below the 100 limit at any layer
    // count in these rows.
    for (int i = 1; i <= layers; ++i)
        t.s.Input.Layer[i].Cells = 1;
    t.form->show();
    QCOMPARE(t.form->height(), height);
    // Panel1 keeps a height of 26 whatever the dialog's height.
    QCOMPARE(t.form->Panel1->height(), 26);
}

void TestLayerTableDialog::materialFillsTheRow() {
    Table t(3);
    t.form->show();
    t.grid->setCurrentIndex(t.Cell(3, ColMaterial));
    // edit opens the Material cell's editor, a combo box listing one item for each line of the
    // file.
    t.grid->edit(t.Cell(3, ColMaterial));
    auto* combo = qobject_cast<QComboBox*>(t.grid->Delegate()->OpenEditor());
    QVERIFY(combo);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->maxVisibleItems(), 15);
    // Choosing a line fills Dv, Phi, W1, W2, Lambda and Capacity in display units at once, before
    // the editor closes; Lambda and Capacity match the float values of 0.6 and 1.8.
    QTest::keyClick(combo, Qt::Key_Down); // the first line: Brick
    QCOMPARE(t.s.Input.Layer[3].Dv, 2.0);
    QCOMPARE(t.s.Input.Layer[3].Phi, 95.0);
    QCOMPARE(t.s.Input.Layer[3].W1, 1.0);
    QCOMPARE(t.s.Input.Layer[3].W2, 150.0);
    QCOMPARE(t.s.Input.Layer[3].Lambda, double(0.6f));
    QCOMPARE(t.s.Input.Layer[3].Capacity, double(1.8f));
    QCOMPARE(t.Text(3, ColLambda), QString("0.6000"));
    // Length, Cells and the other layers are untouched by the choice.
    QCOMPARE(t.s.Input.Layer[3].Length, 0.1);
    QCOMPARE(t.s.Input.Layer[3].Cells, 5);
    QCOMPARE(t.s.Input.Layer[2].Dv, 18.3);
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_VERIFY(!t.grid->Delegate()->OpenEditor());
    // The stored name is the whole chosen line, and MaterialIndex is the item's position, 0 for
    // the first line.
    QCOMPARE(t.s.Input.Layer[3].MaterialName.Text, std::string("Brick 2 95 1 150 0.6 1.8"));
    QCOMPARE(t.s.Input.Layer[3].MaterialName.MaterialIndex, 0);
    t.form->BitBtn2->click();
    QVERIFY(!t.form->isVisible());
    // After Close, 2 is stored as 2e-6 and 1.8 as 1800000; the checks use a tolerance because the
    // values passed through float.
    QVERIFY(qAbs(t.s.Input.Layer[3].Dv - 2e-6) < 1e-13);
    QVERIFY(qAbs(t.s.Input.Layer[3].Capacity - 1800000) < 0.1);
}

void TestLayerTableDialog::badMaterialLineChangesNothing() {
    Table t(1);
    t.form->show();
    t.grid->setCurrentIndex(t.Cell(1, ColMaterial));
    t.grid->edit(t.Cell(1, ColMaterial));
    auto* combo = qobject_cast<QComboBox*>(t.grid->Delegate()->OpenEditor());
    QVERIFY(combo);
    // Selecting item 0 first makes Down move to item 1, the tabbed line.
    combo->setCurrentIndex(0);
    QTest::keyClick(combo, Qt::Key_Down); // the tabbed line
    QCOMPARE(t.prompts.Texts(),
             std::vector<std::string>{"Six values are needed. Check file with materials."});
    // The refused line changes no values and the combo falls back to "none", stored with
    // MaterialIndex -1.
    QCOMPARE(t.s.Input.Layer[1].Dv, 18.3);
    QCOMPARE(combo->currentText(), QString("none"));
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_VERIFY(!t.grid->Delegate()->OpenEditor());
    QCOMPARE(t.s.Input.Layer[1].MaterialName.Text, std::string("none"));
    QCOMPARE(t.s.Input.Layer[1].MaterialName.MaterialIndex, -1);

    // A typed name is kept with no list item.
    t.grid->edit(t.Cell(1, ColMaterial));
    combo = qobject_cast<QComboBox*>(t.grid->Delegate()->OpenEditor());
    QVERIFY(combo);
    // selectAll makes the typed name replace "none" instead of being appended to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "Own brick");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(!t.grid->Delegate()->OpenEditor());
    QCOMPARE(t.s.Input.Layer[1].MaterialName.Text, std::string("Own brick"));
    QCOMPARE(t.s.Input.Layer[1].MaterialName.MaterialIndex, -1);
    QCOMPARE(t.s.Input.Layer[1].Dv, 18.3);

    // A typed name that begins like a list line, or is one, is not completed to it and takes
    // none of its values: only the drop-down chooses.
    const double lambda = t.s.Input.Layer[1].Lambda;
    for (const char* typed : {"Bri", "Brick 2 95 1 150 0.6 1.8"}) {
        t.grid->edit(t.Cell(1, ColMaterial));
        combo = qobject_cast<QComboBox*>(t.grid->Delegate()->OpenEditor());
        QVERIFY(combo);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), typed);
        // The line edit shows exactly what was typed, with no completion to the matching list
        // line.
        QCOMPARE(combo->lineEdit()->text(), QString(typed));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!t.grid->Delegate()->OpenEditor());
        QCOMPARE(t.s.Input.Layer[1].MaterialName.Text, std::string(typed));
        QCOMPARE(t.s.Input.Layer[1].MaterialName.MaterialIndex, -1);
        QCOMPARE(t.s.Input.Layer[1].Dv, 18.3);
        QCOMPARE(t.s.Input.Layer[1].Lambda, lambda);
    }
}

void TestLayerTableDialog::materialListFile_data() {
    // Each row gives the file's content, the number of material items after construction and any
    // prompt; the 1500 generated lines each carry a name and six numbers.
    QTest::addColumn<QString>("file"); // "missing": no file
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("message");
    QString many;
    for (int i = 0; i < 1500; ++i)
        many += QString("Material %1 1 50 1 2 0.5 1\r\n").arg(i);
    QTest::newRow("missing file") << "missing" << 1 << "Could not find Mtrlkeltra.txt!";
    QTest::newRow("empty file") << "" << 0 << "";
    // Of 1500 valid lines, the item list holds 1001.
    QTest::newRow("1500 lines") << many << 1001 << "";
}

void TestLayerTableDialog::materialListFile() {
    QFETCH(QString, file);
    QFETCH(int, items);
    QFETCH(QString, message);
    // bytes stays alive for the whole test, so the pointer handed to Table remains valid while the
    // file is written.
    const QByteArray bytes = file.toLatin1();
    Table t(1, file == "missing" ? nullptr : bytes.constData());
    QCOMPARE(t.form->MaterialItems().size(), items);
    QCOMPARE(t.prompts.Messages.size(), std::size_t(message.isEmpty() ? 0 : 1));
    if (message.isEmpty()) return;
    QCOMPARE(QString::fromStdString(t.prompts.Messages[0].Text), message);
    // When the file is missing, the error message itself becomes item 0 of the list.
    QCOMPARE(t.form->MaterialItems().at(0), message);
    // Choosing that item cannot give six numbers.
    t.form->show();
    t.grid->setCurrentIndex(t.Cell(1, ColMaterial));
    t.grid->edit(t.Cell(1, ColMaterial));
    auto* combo = qobject_cast<QComboBox*>(t.grid->Delegate()->OpenEditor());
    QVERIFY(combo);
    // Down selects that message item, whose text is not a name followed by six numbers.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(QString::fromStdString(t.prompts.Texts().back()),
             QString("Six values are needed. Check file with materials."));
}

// Each row gives the column, the keys typed, the text kept with a comma written where the field
// shows a point, and whether the field shows a refusal.
void TestLayerTableDialog::decimalCommaInCells_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    QTest::newRow("length with a comma") << int(ColLength) << "0,25"
                                         << "0,25" << false;
    QTest::newRow("w2 with a comma") << int(ColW2) << "180,5"
                                     << "180.5" << false;
    // The second comma is refused, so "0,2,5" keeps "0.25" and shows the refusal.
    QTest::newRow("a second comma") << int(ColLength) << "0,2,5"
                                    << "0.25" << true;
    // A point after the comma is refused in the same way, leaving "8.51".
    QTest::newRow("a point after a comma") << int(ColPhi) << "8,5.1"
                                           << "8.51" << true;
}

void TestLayerTableDialog::decimalCommaInCells() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    Table t(2);
    t.form->show();
    auto* editor = qobject_cast<NumericField*>(t.TypeIntoCell(1, column, typed));
    QVERIFY(editor);
    // The comma goes in as the point; the data set holds the number.
    QCOMPARE(editor->text(), QString(shown).replace(',', '.'));
    QCOMPARE(editor->ShowsRefusal(), refused);
    QTest::keyClick(editor, Qt::Key_Return);
    const double expected = QString(shown).replace(',', '.').toDouble();
    // LayerCellValue reads the given column from layer 1, which must equal the number parsed from
    // the shown text.
    QTRY_COMPARE(LayerCellValue(t.s.Input.Layer[1], column), expected);
}

void TestLayerTableDialog::refusedKeyIsShownAtTheCell() {
    Table t(1);
    t.form->show();
    auto* editor = qobject_cast<NumericField*>(t.TypeIntoCell(1, ColPhi, "10"));
    QVERIFY(editor);
    QVERIFY(!editor->ShowsRefusal());
    QTest::keyClick(editor, '0'); // a third digit before the point: "##.##" refuses it
    QCOMPARE(editor->text(), QString("10"));
    QVERIFY(editor->ShowsRefusal());
    // The hint stays after the key has been let go.
    QTest::qWait(50);
    // The hint text gives the Phi field's mask and range in words.
    QCOMPARE(editor->RefusalHint(), QString("Up to 2 digits before the point and 2 after it, from 1 to 99."));
    auto* hint = t.form->findChild<QLabel*>("RefusalHint");
    QVERIFY(hint && hint->isVisible());
    // The hint label's top edge sits one pixel below the editor's bottom edge, both measured in
    // form coordinates.
    QCOMPARE(hint->mapTo(t.form.get(), QPoint(0, 0)).y(),
             editor->mapTo(t.form.get(), QPoint(0, editor->height() + 1)).y());
    // The red frame is drawn over the field.
    QImage image(editor->size(), QImage::Format_ARGB32);
    editor->render(&image);
    // The pixel at x = 1, halfway down, belongs to the red frame drawn while the refusal shows.
    QCOMPARE(QColor(image.pixel(1, editor->height() / 2)), QColor(Qt::red));
    // The refusal display clears by itself within 4 seconds, and the hint text clears with it.
    QTRY_VERIFY_WITH_TIMEOUT(!editor->ShowsRefusal(), 4000);
    QVERIFY(editor->RefusalHint().isEmpty());
    // Refused again and the edit ended at once: the hint goes with the cell's editor.
    QTest::keyClick(editor, 'x');
    QVERIFY(!editor->RefusalHint().isEmpty());
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!t.grid->Delegate()->OpenEditor());
    // Ending the edit removes the hint label along with the editor, even though the refusal was
    // still showing.
    QTRY_VERIFY(!t.form->findChild<QLabel*>("RefusalHint"));
}

void TestLayerTableDialog::typedMaterialNameReplacesTheOld_data() {
    // The test starts editing in the two ways a user can; in both, the typed name must replace the
    // cell's old text.
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("typing on the current cell") << false;
    QTest::newRow("double-click, then typing") << true;
}

void TestLayerTableDialog::typedMaterialNameReplacesTheOld() {
    QFETCH(bool, doubleClick);
    Table t(2);
    t.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.form.get()));
    const QModelIndex cell = t.Cell(2, ColMaterial);
    const QPoint centre = t.grid->visualRect(cell).center();
    // A single click only makes the cell current, without opening an editor.
    QTest::mouseClick(t.grid->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(t.grid->currentIndex(), cell);
    if (doubleClick) {
        QTest::mouseDClick(t.grid->viewport(), Qt::LeftButton, {}, centre);
        QVERIFY(t.grid->Delegate()->OpenEditor());
        // Double-click opens the editor with the old name; the typed text has to replace it rather
        // than be added to it.
        QTest::keyClicks(QApplication::focusWidget(), "My insulation");
    } else {
        // Typing 'M' on the grid both opens the editor and supplies the name's first letter.
        QTest::keyClick(t.grid, 'M');
        QVERIFY(t.grid->Delegate()->OpenEditor());
        QTest::keyClicks(QApplication::focusWidget(), "y insulation");
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!t.grid->Delegate()->OpenEditor());
    QCOMPARE(t.s.Input.Layer[2].MaterialName.Text, std::string("My insulation"));
}

void TestLayerTableDialog::widestValuesFitTheirColumns() {
    Table t(2);
    // A clay brick: w2 and w(start) of 180 kg/m3.
    t.s.Input.Layer[1].W2 = 180;
    t.s.Input.Layer[1].Wstart = 180;
    t.s.Input.Layer[2].Length = 1234.56789;
    t.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.form.get()));
    const QFontMetrics fm(t.grid->font());
    // margin is twice the style's focus-frame margin plus one on each side, the room a cell's text
    // needs beside its edges.
    const int margin = 2 * (t.grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t.grid) + 1);
    for (int column = ColLength; column <= ColTstart; ++column) {
        const LayerTableColumn& c = LayerTableColumns()[column];
        // Only Real and Integer columns are checked, each against the widest text its mask allows
        // and against the values shown in both layers.
        if (c.Kind != LayerColumnKind::Real && c.Kind != LayerColumnKind::Integer) continue;
        QVERIFY2(fm.horizontalAdvance(QString::fromStdString(WidestMaskText(c.Rule.Mask))) + margin <=
                     t.grid->columnWidth(column),
                 c.Heading);
        for (int layer : {1, 2})
            QVERIFY2(fm.horizontalAdvance(t.Text(layer, column)) + margin <= t.grid->columnWidth(column),
                     qPrintable(t.Text(layer, column)));
    }
    // 180 is shown with five decimals as "180.00000", which still has to fit the W2 column.
    QCOMPARE(t.Text(1, ColW2), QString("180.00000"));
    // The dialog has grown to show every column (the screen permitting).
    const int screenWidth = t.form->screen()->availableGeometry().width();
    // The dialog's width is at least 850, widens to the grid's content width, and never exceeds
    // the available screen width.
    QCOMPARE(t.form->width(), std::min(screenWidth, std::max(850, t.grid->ContentWidth())));
    // Either the grid needs no horizontal scrolling, or the dialog has reached the full screen
    // width.
    QVERIFY(t.grid->horizontalScrollBar()->maximum() == 0 || t.form->width() == screenWidth);
}

void TestLayerTableDialog::materialListIsAsWideAsItsLongestLine() {
    const char* const longLine = "Wood fibre insulation board, density 160 kg/m3, EU 20 90 2 300 0.04 0.4";
    const std::string file = std::string(MaterialFile) + longLine + "\r\n";
    Table t(1, file.c_str());
    t.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.form.get()));
    t.grid->setCurrentIndex(t.Cell(1, ColMaterial));
    t.grid->edit(t.Cell(1, ColMaterial));
    auto* combo = qobject_cast<QComboBox*>(t.grid->Delegate()->OpenEditor());
    QVERIFY(combo);
    combo->showPopup();
    QWidget* popup = combo->view()->window();
    QTRY_VERIFY(popup->isVisible());
    const int longest = QFontMetrics(combo->view()->font()).horizontalAdvance(QString::fromLatin1(longLine));
    // The long line is wider than the Material column, so the popup must widen beyond the cell to
    // show it whole.
    QVERIFY(longest > t.grid->columnWidth(ColMaterial));
    QVERIFY2(combo->view()->viewport()->width() >= longest,
             qPrintable(QString("%1 < %2").arg(combo->view()->viewport()->width()).arg(longest)));
    // The popup stays within the available screen width.
    QVERIFY(popup->width() <= combo->screen()->availableGeometry().width());
    combo->hidePopup();
}

QTEST_MAIN(TestLayerTableDialog)
#include "tst_layertabledialog.moc"
