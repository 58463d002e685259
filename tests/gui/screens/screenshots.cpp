// Takes the pictures of docs/dialogs.md from the real windows on an X display (Xvfb): a case of
// three layers from the shipped material list, each window shown in turn and captured with
// ImageMagick's import. Run by scripts/screenshots.sh; not a test.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "core/dialogs/LayerTable.h"
#include "core/dialogs/MaterialList.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "gui/app/MainWindow.h"
#include "gui/dialogs/LayerTableDialog.h"
#include "gui/results/MaxRHWindow.h"
#include "gui/results/ProfileChartWindow.h"
#include "gui/run/SolvingWindow.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/TableGrid.h"
#include "support/Named.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

QString g_out; // folder of the pictures

void Settle() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(50);
    }
}

// Captures the screen area of the given windows (their frames joined) into name.png.
void Capture(const char* name, std::initializer_list<const QWidget*> windows, const QMargins& extra = {}) {
    Settle();
    QRect area;
    for (const QWidget* w : windows)
        area |= w->frameGeometry();
    area = area.marginsAdded(extra);
    const QString crop =
        QString("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
    QProcess::execute("/usr/bin/import",
                      {"-window", "root", "-crop", crop, "+repage", g_out + "/" + name + ".png"});
}

// A layer from a line of the material list, in stored units.
void UseMaterial(TInputData& in, int layer, const std::vector<std::string>& lines, const char* startsWith,
                 double length, int cells) {
    for (const std::string& line : lines) {
        std::array<float, 6> values{};
        if (line.rfind(startsWith, 0) != 0 || !ReadMaterialValues(line, values)) continue;
        TLayer& l = in.Layer[layer];
        ApplyMaterialValues(l, values);
        l.Dv *= 1e-6;      // [mm2/s] -> [m2/s]
        l.Capacity *= 1e6; // [MJ/(m3 K)] -> [J/(m3 K)]
        l.MaterialName.Text = MaterialNameFromLine(line);
        l.Length = length;
        l.Cells = cells;
        l.Wstart = l.W1;
        return;
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    g_out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    TempDir dir;
    for (const char* f : {"CANADA.CLI", "Mtrlkeltra.txt"})
        std::filesystem::copy_file(std::filesystem::path(KELTRA_BIN_DIR) / f, dir.Path() / f);

    Session s(KeltraRules());
    s.State.InputFolder = dir.Path().string() + "/";
    ScriptedPrompts prompts;
    MainWindow form(s, prompts);
    const auto lines = LoadMaterialList(s.State.ProgramDirectory).value_or(std::vector<std::string>{});
    s.Input.NumLayers = 3;
    UseMaterial(s.Input, 1, lines, "Clay brick", 0.25, 15);
    UseMaterial(s.Input, 2, lines, "Stone wool", 0.1, 10);
    UseMaterial(s.Input, 3, lines, "Gypsum board", 0.0125, 3);
    s.Input.Stoptime = 14 * 86400;
    form.showState();

    form.setWindowState(Qt::WindowNoState);
    form.setGeometry(10, 10, 760, 440);
    form.show();
    Capture("main", {&form});
    form.hide();

    const std::pair<QDialog*, const char*> dialogs[] = {
        {Named<QDialog>(&form, "LayersForm"), "layers"},
        {Named<QDialog>(&form, "FilmForm"), "film"},
        {Named<QDialog>(&form, "Miscellaneous"), "misc"},
        {Named<QDialog>(&form, "Timeform"), "timefm"},
        {Named<QDialog>(&form, "MoistureSupplyForm"), "Moisturesupp"},
        {Named<QDialog>(&form, "MoistureForm"), "moisture"},
    };
    for (const auto& [dialog, name] : dialogs) {
        dialog->move(10, 10);
        dialog->show();
        Capture(name, {dialog});
        if (dialog != Named<QDialog>(&form, "MoistureForm")) dialog->accept();
    }

    // The layer table: the material list opened, then a key the Phi mask refuses.
    auto* table = static_cast<LayerTableDialog*>(Named<QDialog>(&form, "MoistureForm"));
    TableGrid* grid = table->OvcTable1;
    grid->setCurrentIndex(grid->model()->index(1, ColMaterial));
    grid->edit(grid->currentIndex());
    if (auto* combo = qobject_cast<QComboBox*>(grid->Delegate()->OpenEditor())) {
        combo->showPopup();
        Settle();
        Capture("moisture-list", {table, combo->view()->window()});
        combo->hidePopup();
    }
    grid->EndEdit();
    grid->setCurrentIndex(grid->model()->index(0, ColPhi));
    QTest::keyClick(grid, '1');
    if (QWidget* editor = grid->Delegate()->OpenEditor()) {
        QTest::keyClicks(editor, "00");
        Capture("refused", {table}, QMargins(0, 0, 0, 40));
        QTest::keyClick(editor, Qt::Key_Escape);
    }
    table->accept();

    // Two weeks of the case: the profile chart with the max-RH window beside it.
    Named<ProfileChartWindow>(&form, "TempForm")->move(10, 10);
    QTimer::singleShot(0, [&] { Item(form, "solveA")->trigger(); });
    Settle();
    while (s.Run.RunActive || Named<SolvingWindow>(&form, "SolveForm")->isVisible())
        Settle();
    Capture("chart",
            {Named<ProfileChartWindow>(&form, "TempForm"), Named<MaxRHWindow>(&form, "WarningForm")});
    return 0;
}
