// The results chart over the result files of a finished run.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineSeries>
#include <QSpinBox>
#include <QValueAxis>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/app/ResultsChartData.h"
#include "core/engine/ProfileCsv.h"
#include "core/engine/RunLoop.h"
#include "gui/results/ResultsChartWindow.h"
#include "support/Fixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <sys/stat.h>

namespace {

// The session's working folder: `dir`, not the process's working directory.
void UseFolder(Session& s, const TempDir& dir) {
    s.State.InputFolder = s.State.OutputFolder = dir.Path().string() + "/";
}

// The default case (70 days, a print-out every 7 days) run in the working folder `dir`, with
// the cell profiles written beside the six result files.
void RunDefaultCase(Session& s, const TempDir& dir) {
    LoadDefaultCase(s);
    UseFolder(s, dir);
    ScriptedPrompts prompts;
    OutputFiles files;
    files.Assign(s.State.OutputFolder, s.Input.OutputName,
                 ProfileCsvPath(s.State.OutputFolder, s.Input.OutputName));
    s.Run.RunActive = true;
    QCOMPARE(RunSimulation(s, files, prompts, RunViews{}), RunOutcome::Completed);
}

QList<QLineSeries*> Lines(const ResultsChartWindow& w) {
    QList<QLineSeries*> lines;
    for (auto* s : w.Chart->series())
        lines << qobject_cast<QLineSeries*>(s);
    return lines;
}

} // namespace

class TestResultsChart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readsTheWorkingFolderNotTheProcessDirectory();
    void listsTheSeriesOfAFinishedDefaultRun();
    void twoUnitsTwoAxesAndTheTimeUnit();
    void mouldIndexAtAChosenCell();
    void spoiltFilesShowWhatWasRead();
    void aYearOfHourlyPrintOuts();

private:
    std::unique_ptr<TempDir> m_dir;
};

void TestResultsChart::init() {
    m_dir = std::make_unique<TempDir>();
}

void TestResultsChart::cleanup() {
    m_dir.reset();
}

// The process stands in another folder that holds result files of the same name: the chart
// reads those of the session's working folder.
void TestResultsChart::readsTheWorkingFolderNotTheProcessDirectory() {
    Session s(KeltraRules());
    RunDefaultCase(s, *m_dir);
    TempDir other;
    other.Write("DEFAULT.MOI", "\r\n1   0.5000  \r\n");
    const QString start = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(other.Path().string()));
    ResultsChartWindow w(s, nullptr);
    w.reload();
    QDir::setCurrent(start);
    QVERIFY(w.Problems().empty());
    QVERIFY(w.setSeriesChecked(QStringLiteral("Layer moisture content (MOI)/Layer 1"), true));
    QCOMPARE(Lines(w)[0]->count(), 11);
    QVERIFY(w.setSeriesChecked(QStringLiteral("Mould index/Mould index"), true));
    QVERIFY(!w.Mould().FromLayerRH); // the profiles beside the files were found
}

void TestResultsChart::listsTheSeriesOfAFinishedDefaultRun() {
    Session s(KeltraRules());
    RunDefaultCase(s, *m_dir);
    ResultsChartWindow w(s, nullptr);
    w.reload();
    const QStringList names = w.SeriesNames();
    QCOMPARE(names.size(), 17); // 1 + 1 layers, 3 heat flows, 6 boundary means, 5 cells, mould
    QCOMPARE(names.first(), QStringLiteral("Layer moisture content (MOI)/Layer 1"));
    QVERIFY(names.contains(QStringLiteral("Layer RH (RH)/Layer 1")));
    QVERIFY(names.contains(QStringLiteral("Heat flows at the indoor surface (TEM)/Total Qc + Qa")));
    QVERIFY(names.contains(QStringLiteral("Boundary means (BND)/Outdoor temperature")));
    QVERIFY(names.contains(QStringLiteral("Cell temperatures (TE2)/Cell 5 (x = 0.09 m)")));
    QCOMPARE(names.last(), QStringLiteral("Mould index/Mould index"));
    QVERIFY(w.Problems().empty());
    QVERIFY(w.ShownSeries().isEmpty());

    QVERIFY(w.setSeriesChecked(QStringLiteral("Layer moisture content (MOI)/Layer 1"), true));
    const auto lines = Lines(w);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0]->count(), 11);
    QCOMPARE(lines[0]->at(10).x(), 70.0); // days
    QCOMPARE(lines[0]->name(), QStringLiteral("Layer 1 [kg/m³]"));
    QCOMPARE(w.LeftAxis->titleText(), QStringLiteral("Layer moisture content [kg/m³]"));
    QVERIFY(!w.RightAxis->isVisible());

    // A run that ends while the window is open: the checked series stay checked.
    w.reload();
    QCOMPARE(w.ShownSeries(), QStringList{QStringLiteral("Layer moisture content (MOI)/Layer 1")});
}

void TestResultsChart::twoUnitsTwoAxesAndTheTimeUnit() {
    Session s(KeltraRules());
    RunDefaultCase(s, *m_dir);
    ResultsChartWindow w(s, nullptr);
    w.reload();
    w.setSeriesChecked(QStringLiteral("Layer moisture content (MOI)/Layer 1"), true);
    w.setSeriesChecked(QStringLiteral("Layer RH (RH)/Layer 1"), true);
    QCOMPARE(w.LeftAxis->titleText(), QStringLiteral("Layer moisture content [kg/m³]"));
    QCOMPARE(w.RightAxis->titleText(), QStringLiteral("Layer RH [%]"));
    // Round ticks: whole days along 70 days, round values up the axes.
    QCOMPARE(w.TimeAxis->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(w.TimeAxis->tickInterval(), 10.0);
    for (const QValueAxis* axis : {w.LeftAxis, w.RightAxis}) {
        const double step = axis->tickInterval();
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        QVERIFY2(QList<double>({1, 2, 2.5, 5}).contains(mantissa), qPrintable(QString::number(step)));
        QCOMPARE(axis->tickAnchor(), 0.0);
    }
    QVERIFY(w.RightAxis->isVisible());
    QCOMPARE(Lines(w)[1]->attachedAxes().last(), static_cast<QAbstractAxis*>(w.RightAxis));

    // The mould index names its quantity; two kinds of temperature leave the axis untitled.
    w.setSeriesChecked(QStringLiteral("Layer moisture content (MOI)/Layer 1"), false);
    w.setSeriesChecked(QStringLiteral("Mould index/Mould index"), true);
    QCOMPARE(w.RightAxis->titleText(), QStringLiteral("Mould index [-]"));
    w.setSeriesChecked(QStringLiteral("Layer RH (RH)/Layer 1"), false);
    w.setSeriesChecked(QStringLiteral("Mould index/Mould index"), false);
    w.setSeriesChecked(QStringLiteral("Boundary means (BND)/Outdoor temperature"), true);
    w.setSeriesChecked(QStringLiteral("Cell temperatures (TE2)/Cell 1 (x = 0.01 m)"), true);
    QCOMPARE(Lines(w).size(), 2);
    QCOMPARE(w.LeftAxis->titleText(), QString());
    w.setSeriesChecked(QStringLiteral("Boundary means (BND)/Outdoor temperature"), false);
    w.setSeriesChecked(QStringLiteral("Cell temperatures (TE2)/Cell 1 (x = 0.01 m)"), false);
    w.setSeriesChecked(QStringLiteral("Layer moisture content (MOI)/Layer 1"), true);
    w.setSeriesChecked(QStringLiteral("Layer RH (RH)/Layer 1"), true);

    // A third unit has no axis: left out, and said so.
    w.setSeriesChecked(QStringLiteral("Cell temperatures (TE2)/Cell 1 (x = 0.01 m)"), true);
    QCOMPARE(Lines(w).size(), 2);
    QVERIFY(w.ProblemText->text().contains(QStringLiteral("is not drawn: the chart has two axes only")));

    w.Years1->trigger();
    QCOMPARE(w.TimeAxis->titleText(), QStringLiteral("t (years)"));
    QCOMPARE(Lines(w)[0]->at(10).x(), 70.0 / 365);
    w.Resetchart1->trigger(); // undo zoom with nothing zoomed changes nothing
    QCOMPARE(Lines(w).size(), 2);
}

void TestResultsChart::mouldIndexAtAChosenCell() {
    Session s(KeltraRules());
    RunDefaultCase(s, *m_dir);
    ResultsChartWindow w(s, nullptr);
    w.reload();
    QCOMPARE(w.MouldCell->maximum(), 5);
    w.MouldCell->setValue(2);
    w.setSeriesChecked(QStringLiteral("Mould index/Mould index"), true);
    QVERIFY(!w.Mould().FromLayerRH);
    QCOMPARE(w.Mould().Series.Name, std::string("Mould index, cell 2, sensitive"));
    QCOMPARE(w.Mould().Series.Time.size(), std::size_t(11));
    const auto lines = Lines(w);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0]->count(), 11);
    // Weekly print-outs: the index is worked out and flagged as unreliable.
    QVERIFY(w.ProblemText->text().contains(QString::fromUtf8(CoarseIntervalWarning)));

    // Without the profiles the cell's layer RH stands in.
    std::filesystem::remove(ProfileCsvPath(s.State.OutputFolder, s.Input.OutputName));
    w.reload();
    QVERIFY(w.Mould().FromLayerRH);
    QCOMPARE(Lines(w).size(), 1);
}

void TestResultsChart::spoiltFilesShowWhatWasRead() {
    Session s(KeltraRules());
    RunDefaultCase(s, *m_dir);
    std::filesystem::remove(m_dir->File("DEFAULT.BND"));
    // A FIFO in place of a result file is refused at once instead of waiting for a writer.
    std::filesystem::remove(m_dir->File("DEFAULT.TEM"));
    QCOMPARE(::mkfifo(m_dir->File("DEFAULT.TEM").c_str(), 0600), 0);
    // A run stopped half-way: the last TE2 line cut off.
    const std::string te2 = m_dir->Read("DEFAULT.TE2");
    m_dir->Write("DEFAULT.TE2", te2.substr(0, te2.size() - 20));
    ResultsChartWindow w(s, nullptr);
    w.reload();
    const QString problems = w.ProblemText->text();
    QVERIFY2(problems.contains(QStringLiteral("DEFAULT.BND cannot be opened (No such file or directory).")),
             qPrintable(problems));
    QVERIFY2(problems.contains(QStringLiteral("DEFAULT.TEM cannot be opened (it is not a regular file).")),
             qPrintable(problems));
    QVERIFY2(problems.contains(QStringLiteral("DEFAULT.TE2 line 17: 3 values where the file has 5")),
             qPrintable(problems));
    QVERIFY(!w.SeriesNames().contains(QStringLiteral("Boundary means (BND)/Outdoor temperature")));
    w.setSeriesChecked(QStringLiteral("Layer moisture content (MOI)/Layer 1"), true);
    w.setSeriesChecked(QStringLiteral("Cell temperatures (TE2)/Cell 1 (x = 0.01 m)"), true);
    const auto lines = Lines(w);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0]->count(), 11); // MOI: the last print-out's time from the print interval
    QCOMPARE(lines[1]->count(), 10);
}

// 8760 hourly print-outs of a 5-cell wall: every point drawn. The time is printed for the record.
void TestResultsChart::aYearOfHourlyPrintOuts() {
    std::string moi = "\r\n",
                te2 = "\r\nN:\r\n5\r\nx(1..N): \r\n0.0100 0.0300 0.0500 0.0700 0.0900 \r\nPrint\r\n";
    for (int p = 1; p <= 8760; ++p) {
        moi += std::to_string(p) + "   0." + std::to_string(1000 + p % 1000) + "  \r\n";
        te2 += std::to_string(p) + " " + std::to_string((p - 1) * 3600);
        for (int k = 0; k < 5; ++k)
            te2 += "  1" + std::to_string(k) + ".0000";
        te2 += "\r\n";
    }
    m_dir->Write("YEAR.MOI", moi);
    m_dir->Write("YEAR.TE2", te2);
    Session s(KeltraRules());
    LoadDefaultCase(s);
    s.Input.OutputName = "YEAR";
    s.Input.Printinterval = 3600;
    UseFolder(s, *m_dir);
    ResultsChartWindow w(s, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.reload();
    QElapsedTimer timer;
    timer.start();
    w.setSeriesChecked(QStringLiteral("Layer moisture content (MOI)/Layer 1"), true);
    for (int k = 1; k <= 5; ++k)
        w.setSeriesChecked(
            QStringLiteral("Cell temperatures (TE2)/Cell %1 (x = 0.0%2 m)").arg(k).arg(2 * k - 1), true);
    w.ChartView->grab();
    qInfo("six series of 8760 points checked and drawn in %lld ms", static_cast<long long>(timer.elapsed()));
    const auto lines = Lines(w);
    QCOMPARE(lines.size(), 6);
    for (auto* line : lines)
        QCOMPARE(line->count(), 8760);
    QCOMPARE(w.TimeAxis->max(), 8759 * 3600.0 / 86400);
    QCOMPARE(w.TimeAxis->tickInterval(), 50.0); // days, not 91.3 or 182.5
}

QTEST_MAIN(TestResultsChart)
#include "tst_resultschart.moc"
