#include "gui/results/ResultsChartWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMenuBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <limits>

#include "core/engine/Session.h"
#include "gui/results/WindowPlacement.h"
#include "gui/widgets/RoundTicks.h"

namespace {

const QString MouldKey = QStringLiteral("Mould index/Mould index");
constexpr int KeyRole = Qt::UserRole;
constexpr std::size_t ProblemLinesShown = 12;

QString Key(const ResultSeries& s) {
    return QString::fromStdString(s.Group + "/" + s.Name);
}

QString Caption(const ResultSeries& s) {
    return QString::fromStdString(s.Name + " [" + s.Unit + "]");
}

// An axis over [lo, hi] with a little room, and a range for a flat or empty series.
void SetRange(QValueAxis* axis, double lo, double hi) {
    if (!(lo <= hi)) {
        lo = 0;
        hi = 1;
    }
    const double pad = hi > lo ? 0.05 * (hi - lo) : std::max(1.0, std::abs(hi) * 0.05);
    axis->setRange(lo - pad, hi + pad);
}

} // namespace

ResultsChartWindow::ResultsChartWindow(const Session& s, QWidget* parent)
    : QMainWindow(parent, Qt::Tool), m_s(s) {
    setObjectName(QStringLiteral("ResultsChartWindow"));
    setWindowTitle(QStringLiteral("Results chart"));
    resize(960, 600);
    OpenBelowMainMenu(this); // stays on top, so it must leave the main menu free

    // The export and print items are connected by the chart commands the main window gives
    // every chart window; until then they are disabled.
    auto command = [](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(false);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    Copytoclipboard1 = command(file, "Copytoclipboard1", "&Copy to clipboard...");
    SaveasmetafileEMF1 = command(file, "SaveasmetafileEMF1", "Save as metafile (EMF)...");
    Printpreview1 = command(file, "Printpreview1", "Print preview...");
    PrintSetup1 = command(file, "PrintSetup1", "P&rint Setup...");
    file->addSeparator();
    Reload1 = file->addAction(QStringLiteral("&Reload"));
    Reload1->setObjectName(QStringLiteral("Reload1"));
    Reload1->setShortcut(QKeySequence(Qt::Key_F5));
    file->addSeparator();
    Exit1 = file->addAction(QStringLiteral("E&xit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    auto* units = new QActionGroup(this);
    auto unitItem = [&](const char* name, const char* caption) {
        QAction* a = options->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        units->addAction(a);
        connect(a, &QAction::triggered, this, &ResultsChartWindow::redraw);
        return a;
    };
    Days1 = unitItem("Days1", "Time in days");
    Months1 = unitItem("Months1", "Time in months");
    Years1 = unitItem("Years1", "Time in years");
    Days1->setChecked(true);
    options->addSeparator();
    Legendsvisible1 = options->addAction(QStringLiteral("Legends visible"));
    Legendsvisible1->setObjectName(QStringLiteral("Legendsvisible1"));
    Legendsvisible1->setCheckable(true);
    Legendsvisible1->setChecked(true);
    EditChart1 = command(options, "EditChart1", "Edit Chart");
    Resetchart1 = options->addAction(QStringLiteral("Undo zoom"));
    Resetchart1->setObjectName(QStringLiteral("Resetchart1"));

    // The list of series and the mould settings on the left, the chart on the right.
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(4, 4, 4, 4);
    SeriesList = new QTreeWidget;
    SeriesList->setObjectName(QStringLiteral("SeriesList"));
    SeriesList->setHeaderHidden(true);
    leftLayout->addWidget(SeriesList, 1);

    auto* mouldForm = new QFormLayout;
    MouldCell = new QSpinBox;
    MouldCell->setObjectName(QStringLiteral("MouldCell"));
    MouldCell->setRange(1, 1);
    MouldClassBox = new QComboBox;
    MouldClassBox->setObjectName(QStringLiteral("MouldClassBox"));
    for (auto c : {MouldSensitivity::VerySensitive, MouldSensitivity::Sensitive,
                   MouldSensitivity::MediumResistant, MouldSensitivity::Resistant})
        MouldClassBox->addItem(QString::fromUtf8(MouldClassOf(c).Name), static_cast<int>(c));
    MouldClassBox->setCurrentIndex(1);
    MouldDecline = new QDoubleSpinBox;
    MouldDecline->setObjectName(QStringLiteral("MouldDecline"));
    MouldDecline->setLocale(QLocale::c());
    MouldDecline->setRange(0, 1);
    MouldDecline->setSingleStep(0.05);
    MouldDecline->setDecimals(2);
    MouldDecline->setValue(1);
    mouldForm->addRow(QStringLiteral("Mould index at cell"), MouldCell);
    mouldForm->addRow(QStringLiteral("Sensitivity class"), MouldClassBox);
    mouldForm->addRow(QStringLiteral("Decline coefficient"), MouldDecline);
    leftLayout->addLayout(mouldForm);

    ProblemText = new QLabel;
    ProblemText->setObjectName(QStringLiteral("ProblemText"));
    ProblemText->setWordWrap(true);
    ProblemText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    leftLayout->addWidget(ProblemText);

    Chart = new QChart;
    Chart->setAnimationOptions(QChart::NoAnimation);
    Chart->legend()->setAlignment(Qt::AlignBottom);
    TimeAxis = new QValueAxis;
    LeftAxis = new QValueAxis;
    RightAxis = new QValueAxis;
    Chart->addAxis(TimeAxis, Qt::AlignBottom);
    Chart->addAxis(LeftAxis, Qt::AlignLeft);
    Chart->addAxis(RightAxis, Qt::AlignRight);
    for (QValueAxis* axis : {LeftAxis, RightAxis})
        KeepRoundTicks(axis, 8);
    ChartView = new QChartView(Chart);
    ChartView->setObjectName(QStringLiteral("ChartView"));
    ChartView->setRubberBand(QChartView::RectangleRubberBand);

    auto* split = new QSplitter;
    split->addWidget(left);
    split->addWidget(ChartView);
    split->setStretchFactor(1, 1);
    split->setSizes({280, 680});
    setCentralWidget(split);

    connect(Reload1, &QAction::triggered, this, &ResultsChartWindow::reload);
    connect(Exit1, &QAction::triggered, this, &QWidget::hide);
    connect(Legendsvisible1, &QAction::toggled, this, [this](bool on) { Chart->legend()->setVisible(on); });
    connect(Resetchart1, &QAction::triggered, this, &ResultsChartWindow::undoZoom);
    connect(SeriesList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_filling) return;
        const QString key = item->data(0, KeyRole).toString();
        m_checked[key] = item->checkState(0) == Qt::Checked;
        if (item == m_mouldItem)
            mouldSettingsChanged();
        else
            redraw();
    });
    connect(MouldCell, &QSpinBox::valueChanged, this, &ResultsChartWindow::mouldSettingsChanged);
    connect(MouldClassBox, &QComboBox::currentIndexChanged, this, &ResultsChartWindow::mouldSettingsChanged);
    connect(MouldDecline, &QDoubleSpinBox::valueChanged, this, &ResultsChartWindow::mouldSettingsChanged);
}

void ResultsChartWindow::reload() {
    m_results = LoadResultSet(m_s.State.OutputFolder, m_s.Input.OutputName, m_s.Input);
    m_mould = MouldChartSeries{};
    const int cells = std::max<int>(1, int(m_results.CellX.size()));
    MouldCell->blockSignals(true);
    MouldCell->setRange(1, cells);
    MouldCell->blockSignals(false);
    fillList();
    mouldSettingsChanged();
}

void ResultsChartWindow::fillList() {
    m_filling = true;
    SeriesList->clear();
    QTreeWidgetItem* group = nullptr;
    auto addGroup = [&](const QString& name) {
        group = new QTreeWidgetItem(SeriesList, QStringList(name));
        group->setFlags(Qt::ItemIsEnabled);
        group->setExpanded(name != QStringLiteral("Cell temperatures (TE2)"));
    };
    for (const auto& s : m_results.Series) {
        const QString groupName = QString::fromStdString(s.Group);
        if (!group || group->text(0) != groupName) addGroup(groupName);
        auto* item = new QTreeWidgetItem(group, QStringList(Caption(s)));
        item->setData(0, KeyRole, Key(s));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(0, m_checked[Key(s)] ? Qt::Checked : Qt::Unchecked);
    }
    addGroup(QStringLiteral("Mould index"));
    m_mouldItem = new QTreeWidgetItem(group, QStringList(QStringLiteral("Mould index [-]")));
    m_mouldItem->setData(0, KeyRole, MouldKey);
    m_mouldItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    m_mouldItem->setCheckState(0, m_checked[MouldKey] ? Qt::Checked : Qt::Unchecked);
    m_filling = false;
}

void ResultsChartWindow::mouldSettingsChanged() {
    if (m_mouldItem && m_mouldItem->checkState(0) == Qt::Checked) {
        const auto sensitivity = static_cast<MouldSensitivity>(MouldClassBox->currentData().toInt());
        m_mould = BuildMouldSeries(m_results, ProfileCsvPath(m_s.State.OutputFolder, m_s.Input.OutputName),
                                   MouldCell->value(), sensitivity, MouldDecline->value(), m_s.Input);
        m_filling = true;
        m_mouldItem->setText(0, Caption(m_mould.Series));
        m_filling = false;
    }
    redraw();
}

ResultTimeUnit ResultsChartWindow::resultTimeUnit() const {
    return Years1->isChecked()    ? ResultTimeUnit::Years
           : Months1->isChecked() ? ResultTimeUnit::Months
                                  : ResultTimeUnit::Days;
}

void ResultsChartWindow::redraw() {
    Chart->removeAllSeries();
    m_drawn.clear();
    m_problems = m_results.Problems;

    std::vector<const ResultSeries*> chosen;
    for (const auto& s : m_results.Series)
        if (m_checked[Key(s)]) chosen.push_back(&s);
    if (m_checked[MouldKey]) {
        m_problems.insert(m_problems.end(), m_mould.Problems.begin(), m_mould.Problems.end());
        chosen.push_back(&m_mould.Series);
    }
    std::vector<std::string> units;
    for (const auto* s : chosen)
        units.push_back(s->Unit);
    const auto sides = AssignAxes(units);

    const ResultTimeUnit unit = resultTimeUnit();
    constexpr double inf = std::numeric_limits<double>::infinity();
    double tLo = inf, tHi = -inf, lLo = inf, lHi = -inf, rLo = inf, rHi = -inf;
    std::vector<const ResultSeries*> onLeft, onRight;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const ResultSeries& s = *chosen[i];
        if (sides[i] == AxisSide::None) {
            m_problems.push_back(s.Name + " [" + s.Unit + "] is not drawn: the chart has two axes only.");
            continue;
        }
        const bool left = sides[i] == AxisSide::Left;
        QList<QPointF> points;
        points.reserve(qsizetype(s.Time.size()));
        double& lo = left ? lLo : rLo;
        double& hi = left ? lHi : rHi;
        for (std::size_t k = 0; k < s.Time.size(); ++k) {
            const double t = TimeInUnit(s.Time[k], unit);
            points.append(QPointF(t, s.Values[k]));
            tLo = std::min(tLo, t);
            tHi = std::max(tHi, t);
            lo = std::min(lo, s.Values[k]);
            hi = std::max(hi, s.Values[k]);
        }
        auto* series = new QLineSeries;
        series->setName(Caption(s));
        Chart->addSeries(series);
        series->attachAxis(TimeAxis);
        series->attachAxis(left ? LeftAxis : RightAxis);
        series->replace(points);
        (left ? onLeft : onRight).push_back(&s);
        m_drawn << (&s == &m_mould.Series ? MouldKey : Key(s));
    }
    TimeAxis->setTitleText(QString::fromUtf8(TimeAxisTitle(unit)));
    LeftAxis->setTitleText(QString::fromStdString(VerticalAxisTitle(onLeft)));
    RightAxis->setTitleText(QString::fromStdString(VerticalAxisTitle(onRight)));
    RightAxis->setVisible(!onRight.empty());
    KeepRoundTicks(TimeAxis, 8, unit != ResultTimeUnit::Years); // whole days and months
    if (tLo < tHi)
        TimeAxis->setRange(tLo, tHi);
    else
        SetRange(TimeAxis, tLo, tHi);
    SetRange(LeftAxis, lLo, lHi);
    SetRange(RightAxis, rLo, rHi);
    showProblems();
}

void ResultsChartWindow::showProblems() {
    QStringList lines;
    for (std::size_t i = 0; i < m_problems.size() && i < ProblemLinesShown; ++i)
        lines << QString::fromStdString(m_problems[i]);
    if (m_problems.size() > ProblemLinesShown)
        lines << QStringLiteral("%1 more problems").arg(m_problems.size() - ProblemLinesShown);
    ProblemText->setText(lines.join(QLatin1Char('\n')));
    ProblemText->setVisible(!lines.isEmpty());
}

void ResultsChartWindow::undoZoom() {
    Chart->zoomReset();
}

QStringList ResultsChartWindow::SeriesNames() const {
    QStringList names;
    for (const auto& s : m_results.Series)
        names << Key(s);
    names << MouldKey;
    return names;
}

bool ResultsChartWindow::setSeriesChecked(const QString& key, bool checked) {
    for (int g = 0; g < SeriesList->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = SeriesList->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i)
            if (group->child(i)->data(0, KeyRole).toString() == key) {
                group->child(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
                return true;
            }
    }
    return false;
}
