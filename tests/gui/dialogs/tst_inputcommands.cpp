// The six input commands of the main window: each opens its dialog modally and marks the data
// set changed; a data set edited through them saves, reopens and runs.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/dialogs/LayerTable.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "gui/app/MainWindow.h"
#include "gui/dialogs/AirFlowDialog.h"
#include "gui/dialogs/LayerTableDialog.h"
#include "gui/dialogs/LayersDialog.h"
#include "gui/dialogs/MoistureSupplyDialog.h"
#include "gui/dialogs/SurfaceDialog.h"
#include "gui/dialogs/TimeDialog.h"
#include "gui/results/ProfileChartWindow.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/RadioGroup.h"
#include "gui/widgets/TableGrid.h"
#include "support/Named.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

// The program started in a fresh working folder with the small climate file and a material list.
struct App {
    App() : s(KeltraRules()) {
        std::filesystem::copy_file(KELTRA_TEST_DATA "/gui/SMALL.CLI", dir.Path() / "CANADA.CLI");
        dir.Write("Mtrlkeltra.txt", "Brick 2 95 1 150 0.6 1.8\r\nMineral wool 20 90 0.1 1 0.04 0.03\r\n");
        s.State.InputFolder = dir.Path().string() + "/";
        form = std::make_unique<MainWindow>(s, prompts);
    }
    // Triggers a command whose modal dialog `act` then edits and closes. False when the
    // dialog never showed or refused to close (it is then hidden so the test goes on).
    template <class Form> bool Edit(QAction* command, const std::function<void(Form&)>& act) {
        bool served = false, closed = false;
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<Form*>(QApplication::activeModalWidget());
            if (!dialog) return;
            timer.stop();
            served = true;
            act(*dialog);
            closed = !dialog->isVisible();
            if (!closed) dialog->hide();
        });
        timer.start();
        command->trigger();
        return served && closed;
    }

    TempDir dir;
    Session s;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> form;
};

void Type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace

class TestInputCommands : public QObject {
    Q_OBJECT
private slots:
    void everyCommandMarksTheDataSetChanged();
    void editedDataSetSavesReopensAndRuns();
    void tableCommandsHideTheChartFirst();
};

void TestInputCommands::everyCommandMarksTheDataSetChanged() {
    App app;
    MainWindow& f = *app.form;
    const struct {
        QAction* command;
        QDialog* dialog;
    } rows[] = {{Item(f, "Layers"), Named<QDialog>(&f, "LayersForm")},
                {Item(f, "MoistureData1"), Named<QDialog>(&f, "MoistureForm")},
                {Item(f, "Surfaceproperties1"), Named<QDialog>(&f, "FilmForm")},
                {Item(f, "Moisturesupply1"), Named<QDialog>(&f, "MoistureSupplyForm")},
                {Item(f, "Miscellaneousdata1"), Named<QDialog>(&f, "Miscellaneous")},
                {Item(f, "Simulationandprintingtime1"), Named<QDialog>(&f, "Timeform")}};
    const TInputData before = app.s.Input;
    for (const auto& r : rows) {
        QVERIFY(r.command->isEnabled());
        app.s.State.DataSaved = true;
        app.s.State.InputChangedSinceRun = false;
        bool sawDialog = false;
        QVERIFY(app.Edit<QDialog>(r.command, [&](QDialog& d) {
            sawDialog = &d == r.dialog;
            d.close(); // the close box: no change made, yet the data set counts as changed
        }));
        QVERIFY2(sawDialog, qPrintable(r.command->text()));
        QVERIFY(!app.s.State.DataSaved);
        QVERIFY(app.s.State.InputChangedSinceRun);
    }
    // Opening and closing the defaults leaves them as they were, but for the indoor sun
    // absorption, which its mask rounds to 0.
    QCOMPARE(app.s.Input.Layer[1].Dv, before.Layer[1].Dv);
    QCOMPARE(app.s.Input.Stoptime, before.Stoptime);
    QCOMPARE(app.s.Input.FilmLambdaOut, 0.001 / 0.04);
    QCOMPARE(app.s.Input.SunAbsorptionIn, 0.0);
    QVERIFY(app.prompts.Messages.empty());
}

void TestInputCommands::editedDataSetSavesReopensAndRuns() {
    App app;
    MainWindow& f = *app.form;
    QVERIFY(app.Edit<LayersDialog>(Item(f, "Layers"), [](LayersDialog& d) {
        Type(d.Num_layers, "2");
        d.BitBtn1->click();
    }));
    QVERIFY(app.Edit<LayerTableDialog>(Item(f, "MoistureData1"), [](LayerTableDialog& d) {
        TableGrid* grid = d.OvcTable1;
        const QModelIndex name = grid->model()->index(1, ColMaterial);
        grid->setCurrentIndex(name);
        grid->edit(name);
        auto* combo = qobject_cast<QComboBox*>(grid->Delegate()->OpenEditor());
        QVERIFY(combo);
        QTest::keyClick(combo, Qt::Key_Down); // Brick for layer 2
        QTest::keyClick(combo, Qt::Key_Return);
        grid->setCurrentIndex(grid->model()->index(0, ColCells));
        QTest::keyClick(grid, '4');
        d.BitBtn2->click();
    }));
    QVERIFY(app.Edit<SurfaceDialog>(Item(f, "Surfaceproperties1"), [](SurfaceDialog& d) {
        Type(d.OvcNumericField1, "0.05");
        d.BitBtn1->click();
    }));
    QVERIFY(app.Edit<AirFlowDialog>(Item(f, "Miscellaneousdata1"), [](AirFlowDialog& d) {
        Type(d.OvcNumericField2, "18");
        d.BitBtn1->click();
    }));
    QVERIFY(app.Edit<TimeDialog>(Item(f, "Simulationandprintingtime1"), [](TimeDialog& d) {
        d.RadioGroup1->Item(0)->click();
        Type(d.L_stoptime, "14");
        d.okbtn->click();
    }));
    QVERIFY(app.Edit<MoistureSupplyDialog>(Item(f, "Moisturesupply1"), [](MoistureSupplyDialog& d) {
        d.RadioGroup1->Item(1)->click();
        Type(d.OvcNumericField1, "2.5");
        d.BitBtn1->click();
    }));
    const TInputData edited = app.s.Input;
    QCOMPARE(edited.NumLayers, 2);
    QCOMPARE(edited.Layer[1].Cells, 4);
    QCOMPARE(edited.Layer[2].MaterialName.Text, std::string("Brick 2 95 1 150 0.6 1.8"));
    QVERIFY(qAbs(edited.Layer[2].Dv - 2e-6) < 1e-13);
    QCOMPARE(edited.FilmLambdaOut, 0.001 / 0.05);
    QCOMPARE(edited.ReferenceTemperature, 18.0);
    QCOMPARE(edited.Stoptime, 14 * 86400.0);
    QVERIFY(edited.UseFixedMoistureSupply);
    QCOMPARE(edited.MoistureSupply, 0.0025);

    const std::string path = app.dir.File("WALL.DAT");
    app.prompts.Files.push_back(path);
    Item(f, "SaveAs1")->trigger();
    QVERIFY(app.s.State.DataSaved);
    QVERIFY(std::filesystem::exists(path));
    Item(f, "New1")->trigger();
    QCOMPARE(app.s.Input.NumLayers, 1);
    app.prompts.Files.push_back(path);
    Item(f, "Open1")->trigger();
    const TInputData& reopened = app.s.Input;
    QCOMPARE(reopened.NumLayers, 2);
    QCOMPARE(reopened.Layer[1].Cells, 4);
    QCOMPARE(reopened.Layer[2].MaterialName.Text, edited.Layer[2].MaterialName.Text);
    QCOMPARE(reopened.Layer[2].Dv, edited.Layer[2].Dv);
    QCOMPARE(reopened.Layer[2].Capacity, edited.Layer[2].Capacity);
    QCOMPARE(reopened.FilmLambdaOut, edited.FilmLambdaOut);
    QCOMPARE(reopened.ReferenceTemperature, 18.0);
    QCOMPARE(reopened.Stoptime, edited.Stoptime);
    QCOMPARE(reopened.MoistureSupply, edited.MoistureSupply);

    Item(f, "Solve2")->trigger();
    QCOMPARE(app.prompts.Texts(), std::vector<std::string>{});
    QVERIFY(app.s.State.SimulationTime >= 14 * 86400.0);
    QVERIFY(std::filesystem::file_size(app.dir.Path() / "DEFAULT.TEM") > 0);
}

void TestInputCommands::tableCommandsHideTheChartFirst() {
    App app;
    MainWindow& f = *app.form;
    const struct {
        QAction* command;
        bool hides;
    } rows[] = {{Item(f, "Layers"), true},
                {Item(f, "MoistureData1"), true},
                {Item(f, "Surfaceproperties1"), false},
                {Item(f, "Moisturesupply1"), false},
                {Item(f, "Miscellaneousdata1"), false},
                {Item(f, "Simulationandprintingtime1"), false}};
    for (const auto& r : rows) {
        Named<ProfileChartWindow>(&f, "TempForm")->show();
        bool chartShown = true;
        QVERIFY(app.Edit<QDialog>(r.command, [&](QDialog& d) {
            chartShown = Named<ProfileChartWindow>(&f, "TempForm")->isVisible();
            d.close();
        }));
        QCOMPARE(chartShown, !r.hides);
    }
}

QTEST_MAIN(TestInputCommands)
#include "tst_inputcommands.moc"
