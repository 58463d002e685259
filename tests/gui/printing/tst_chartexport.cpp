// The profile chart leaves the screen: saved and copied as EMF (read back by Inkscape), SVG,
// PDF and PNG, printed to a PDF file through the print preview, and edited in the chart editor.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>

#include "core/engine/Mesh.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "gui/printing/ChartCommands.h"
#include "gui/printing/ChartEditorDialog.h"
#include "gui/printing/ChartExport.h"
#include "gui/printing/EmfPaintDevice.h"
#include "gui/printing/PreviewPage.h"
#include "gui/printing/PrintPreviewWindow.h"
#include "gui/printing/PrinterChoice.h"
#include "gui/results/ProfileChartWindow.h"
#include "printing/EmfCheck.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

// The profile chart window after a start of a run, with its commands as the main window wires them.
struct ProfileChart {
    Session s{KeltraRules()};
    ScriptedPrompts prompts;
    ProfileChartWindow window{s, nullptr};
    PrintPreviewWindow preview{prompts, nullptr};
    ChartCommands commands{window.Chart1View, prompts, preview, &window};

    explicit ProfileChart(bool withCurves = true) {
        SetDefaults(s.Input, s.State, s.Rules);
        s.Input.NumLayers = 2;
        s.Input.Layer[2].Length = 0.05;
        s.Input.Layer[2].Cells = 3;
        s.Input.Layer[2].Tstart = 20;
        InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
        s.State.SimulationTime = 90000;
        preview.SetBluePanelCommand(window.Blue1);
        commands.Connect(window.Copytoclipboard1, window.SaveasmetafileEMF1, window.Printpreview1,
                         window.PrintSetup1, window.EditChart1);
        commands.SetBluePanel(window.Blue1);
        window.show();
        if (withCurves) window.UpdateProfileChart();
        QCoreApplication::processEvents();
    }
};

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `act` on the modal dialog that opens next, then closes it.
void OnNextModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(w);
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->accept();
        }
    });
    timer->start(20);
}

QString PdfInfo(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestChartExport : public QObject {
    Q_OBJECT
private slots:
    void saveAsMetafileOffersTheFormats();
    void savedMetafileRendersInInkscape();
    void valuesStayInTheirBoxInExports();
    void clipboardHoldsEmfPngAndSvg();
    void otherFormatsByExtension();
    void failedSaveIsReportedAndLeavesNothingBehind();
    void emptyChartExportsItsAxes();
    void yearLongSeriesBecomeOnePolylineEach();
    void callersBrushDoesNotFillDottedCurves();
    void previewPageGeometryAndDrag();
    void previewMarginEditsAndBluePanel();
    void printToPdfFollowsOrientation();
    void chartEditorAppliesAndCancelRestores();
};

void TestChartExport::saveAsMetafileOffersTheFormats() {
    ProfileChart c;
    TempDir dir;
    const QString path = QString::fromStdString(dir.File("profile.emf"));
    c.prompts.Files.push_back(path.toStdString());
    QVERIFY(c.window.SaveasmetafileEMF1->isEnabled());
    c.window.SaveasmetafileEMF1->trigger();
    QCOMPARE(c.prompts.Dialogs.size(), 1u);
    const FileDialogOptions& d = c.prompts.Dialogs[0];
    QVERIFY(d.Save);
    QVERIFY(d.OverwritePrompt);
    QCOMPARE(d.DefaultExtension, std::string("EMF"));
    QVERIFY(d.ExtensionFollowsFilter);
    QCOMPARE(d.Filters.size(), 4u);
    QCOMPARE(d.Filters[0].first, std::string("Enhanced Metafiles (*.emf)"));
    QCOMPARE(d.Filters[0].second, std::string("*.emf"));
    QCOMPARE(d.Filters[1].first, std::string("Scalable Vector Graphics (*.svg)"));
    QCOMPARE(d.Filters[2].first, std::string("PDF (*.pdf)"));
    QCOMPARE(d.Filters[3].first, std::string("PNG image (*.png)"));

    EmfSummary s = CheckEmf(ReadAll(path));
    QVERIFY2(s.Errors.isEmpty(), qPrintable(s.Errors.join('\n')));
    QVERIFY(s.Texts.contains(QStringLiteral("x (m)")));
    QVERIFY(s.Texts.contains(QString::fromUtf8("Temp (°C)")));
    QVERIFY(s.Counts[87] + s.Counts[4] >= 3); // the three curves as polylines
}

void TestChartExport::savedMetafileRendersInInkscape() {
    const QString inkscape = QStandardPaths::findExecutable(QStringLiteral("inkscape"));
    QVERIFY2(!inkscape.isEmpty(), "inkscape is needed: scripts/install-deps.sh installs it");
    ProfileChart c;
    TempDir dir;
    const QString emf = QString::fromStdString(dir.File("profile.emf"));
    const QString png = QString::fromStdString(dir.File("profile.png"));
    QVERIFY(c.commands.SaveTo(emf));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), QString::fromStdString(dir.Path().string()));
    p.setProcessEnvironment(env);
    p.start(inkscape, {emf, QStringLiteral("--export-type=png"), QStringLiteral("--export-filename=") + png});
    QVERIFY(p.waitForFinished(120000));
    QImage image(png);
    QVERIFY2(!image.isNull(), qPrintable(QString::fromUtf8(p.readAllStandardError())));
    // Inkscape sizes the picture from its frame: the chart's size at 96 dpi.
    const QSizeF chartSize = c.window.Chart1->size();
    QVERIFY(std::abs(image.width() - chartSize.width()) <= 2);
    const double scale = image.width() / chartSize.width();
    const QRect plot =
        QRectF(c.window.Chart1->plotArea().topLeft() * scale, c.window.Chart1->plotArea().size() * scale)
            .toRect();
    int covered = 0, red = 0, blue = 0, green = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x) {
            const QColor px = image.pixelColor(x, y);
            if (px.alpha() > 200) ++covered;
            if (px.red() > 200 && px.green() < 80 && px.blue() < 80) ++red;
            if (px.blue() > 200 && px.red() < 80 && px.green() < 80) ++blue;
            if (px.green() > 90 && px.red() < 60 && px.blue() < 110) ++green;
        }
    QVERIFY2(covered > plot.width() * plot.height() * 95 / 100, "the plot area is painted");
    QVERIFY2(red > 20, "temperature curve");
    QVERIFY2(blue > 20, "RH curve");
    QVERIFY2(green > 5, "vapour content markers");
}

// "Show values for first series": in the PNG and in the EMF (read by Inkscape) every value lies in
// its box within the chart, none spills above or below it.
void TestChartExport::valuesStayInTheirBoxInExports() {
    const QString inkscape = QStandardPaths::findExecutable(QStringLiteral("inkscape"));
    QVERIFY2(!inkscape.isEmpty(), "inkscape is needed: scripts/install-deps.sh installs it");
    ProfileChart c;
    c.window.Showbaseloadvalues1->trigger();
    QCoreApplication::processEvents();
    TempDir dir;
    const QString emf = QString::fromStdString(dir.File("values.emf"));
    const QString png = QString::fromStdString(dir.File("values.png"));
    const QString emfPng = QString::fromStdString(dir.File("values-emf.png"));
    QVERIFY(c.commands.SaveTo(emf));
    QVERIFY(c.commands.SaveTo(png));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), QString::fromStdString(dir.Path().string()));
    p.setProcessEnvironment(env);
    p.start(inkscape,
            {emf, QStringLiteral("--export-type=png"), QStringLiteral("--export-filename=") + emfPng});
    QVERIFY(p.waitForFinished(120000));
    const QRectF box = c.window.Chart1->mapRectFromScene(c.window.valueListRect());
    const double plotRight = c.window.Chart1->plotArea().right();
    // Inkscape's picture of the metafile starts at the bounds of what is drawn, the PNG at the
    // chart's corner.
    const QRect drawn = CheckEmf(ReadAll(emf)).Bounds;
    const struct {
        QString file;
        QPointF origin;
    } pictures[] = {{png, QPointF(0, 0)}, {emfPng, QPointF(drawn.topLeft()) / EmfPaintDevice::UnitsPerPixel}};
    for (const auto& picture : pictures) {
        const QImage image(picture.file);
        QVERIFY2(!image.isNull(), qPrintable(picture.file));
        const double scale = image.width() / c.window.Chart1->size().width();
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QPointF at = QPointF(x, y) / scale + picture.origin;
                if (at.x() < plotRight + 6) continue;
                const QColor px = image.pixelColor(x, y);
                if (px.alpha() < 200 || px.red() < 200 || px.green() > 80 || px.blue() > 80) continue;
                (box.adjusted(-1.5, -1.5, 1.5, 1.5).contains(at) ? inside : outside)++;
            }
        QVERIFY2(inside > 20, qPrintable(picture.file));
        QVERIFY2(outside == 0, qPrintable(picture.file + QStringLiteral(": %1 outside").arg(outside)));
    }
    // The box lies on the blue panel, inside the chart's background.
    qreal left = 0, top = 0, right = 0, bottom = 0;
    c.window.Chart1->layout()->getContentsMargins(&left, &top, &right, &bottom);
    QVERIFY(
        QRectF(QPointF(0, 0), c.window.Chart1->size()).adjusted(left, top, -right, -bottom).contains(box));
}

void TestChartExport::clipboardHoldsEmfPngAndSvg() {
    ProfileChart c;
    TempDir dir;
    const QString path = QString::fromStdString(dir.File("saved.emf"));
    QVERIFY(c.commands.SaveTo(path));
    c.window.Copytoclipboard1->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->data(QString::fromLatin1(ChartExport::EmfMime)), ReadAll(path));
    QCOMPARE(data->data(QString::fromLatin1(ChartExport::WindowsEmfMime)), ReadAll(path));
    QVERIFY(data->data(QStringLiteral("image/png")).startsWith("\x89PNG"));
    QVERIFY(data->hasImage());
    QVERIFY(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
}

void TestChartExport::otherFormatsByExtension() {
    ProfileChart c;
    TempDir dir;
    const struct {
        const char* name;
        const char* start;
    } rows[] = {
        {"chart.svg", "<?xml"}, {"chart.PDF", "%PDF"}, {"chart.png", "\x89PNG"}, {"chart.EMF", "\x01\0\0\0"}};
    for (const auto& r : rows) {
        const QString path = QString::fromStdString(dir.File(r.name));
        QVERIFY(c.commands.SaveTo(path));
        QVERIFY2(ReadAll(path).startsWith(
                     QByteArray(r.start, qsizetype(std::strlen(r.start) ? std::strlen(r.start) : 4))),
                 r.name);
    }
    QVERIFY(PdfInfo(QString::fromStdString(dir.File("chart.PDF")))
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))));
}

void TestChartExport::failedSaveIsReportedAndLeavesNothingBehind() {
    ProfileChart c;
    TempDir dir;
    // A folder where the file should go: the write cannot replace it.
    const QString blocked = QString::fromStdString(dir.File("blocked.emf"));
    QVERIFY(QDir().mkdir(blocked));
    QVERIFY(!c.commands.SaveTo(blocked));
    QCOMPARE(c.prompts.Messages.size(), 1u);
    QVERIFY(c.prompts.Messages[0].Text.starts_with("Could not save the chart as " + blocked.toStdString()));
    QCOMPARE(c.prompts.Messages[0].Kind, MsgKind::Warning);
    QVERIFY(QFileInfo(blocked).isDir());
    // A folder that does not exist
    QVERIFY(!c.commands.SaveTo(QString::fromStdString(dir.File("missing/chart.emf"))));
    QCOMPARE(c.prompts.Messages.size(), 2u);
    QCOMPARE(QDir(QString::fromStdString(dir.Path().string())).entryList(QDir::Files | QDir::Hidden),
             QStringList());
}

void TestChartExport::emptyChartExportsItsAxes() {
    ProfileChart c(false);
    EmfSummary s = CheckEmf(ChartExport::Picture(c.window.Chart1, ChartExport::Format::Emf));
    QVERIFY2(s.Errors.isEmpty(), qPrintable(s.Errors.join('\n')));
    QVERIFY(s.Texts.contains(QStringLiteral("x (m)")));
    QVERIFY(!s.Bounds.isEmpty());
}

void TestChartExport::yearLongSeriesBecomeOnePolylineEach() {
    QChartView view(new QChart);
    QChart* chart = view.chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (int k = 0; k < 7; ++k) {
        auto* series = new QLineSeries;
        QList<QPointF> points;
        for (int i = 0; i < 8760; ++i)
            points.append(QPointF(i / 730.0, 10 * k + 8 * std::sin(i * 0.26)));
        series->replace(points);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    x->setRange(0, 12);
    y->setRange(-10, 80);
    view.resize(630, 425);
    view.show();
    QCoreApplication::processEvents();
    const QByteArray emf = ChartExport::Picture(chart, ChartExport::Format::Emf);
    EmfSummary s = CheckEmf(emf);
    QVERIFY2(s.Errors.isEmpty(), qPrintable(s.Errors.join('\n')));
    QCOMPARE(s.MaxPolylinePoints, 8760);
    QVERIFY(emf.size() < 400 * 1024); // 4 bytes a point, not a record per segment
}

// The print preview draws its white paper and then the chart with the same painter. A curve in a
// dotted style is drawn as an open path; had it taken the paper's brush, the area between the
// curve and its chord would be filled white over the grid and the curves beneath it.
void TestChartExport::callersBrushDoesNotFillDottedCurves() {
    QChartView view(new QChart);
    QChart* chart = view.chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundVisible(false);
    chart->legend()->hide();
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    auto* beneath = new QLineSeries;
    beneath->setPen(QPen(Qt::red, 6));
    beneath->append({QPointF(0, 3), QPointF(2, 3)});
    auto* dotted = new QLineSeries;
    dotted->setPen(QPen(Qt::blue, 1, Qt::DotLine));
    dotted->append({QPointF(0, 0), QPointF(1, 10), QPointF(2, 0)});
    for (QLineSeries* series : {beneath, dotted}) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    x->setRange(0, 2);
    y->setRange(0, 10);
    view.resize(400, 300);
    view.show();
    QCoreApplication::processEvents();

    const QSizeF own = chart->size();
    QImage sheet((own * 1.5).toSize(), QImage::Format_RGB32); // drawn larger, as on paper
    sheet.fill(Qt::gray);
    QPainter p(&sheet);
    p.setBrush(Qt::white);
    p.drawRect(10, 10, 20, 20); // the paper, as the preview draws it
    ChartExport::Render(chart, p, QRectF(QPointF(0, 0), own * 1.5), own);
    p.end();
    const QPoint middle = (chart->mapToPosition(QPointF(1, 3), beneath) * 1.5).toPoint();
    QCOMPARE(sheet.pixelColor(middle), QColor(Qt::red));
}

void TestChartExport::previewPageGeometryAndDrag() {
    ProfileChart c;
    QPrinter& printer = c.preview.Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageOrientation(QPageLayout::Landscape);
    ChartPrintSettings settings;
    settings.Margins = {10, 10, 10, 10};
    PreviewPage page(printer, nullptr);
    page.resize(574, 478);
    page.SetImage(c.window.Chart1, &settings);
    page.grab();
    QCOMPARE(page.PaperRect().Left, 29);
    QCOMPARE(page.PaperRect().Width(), 517);
    QSignalSpy spy(&page, &PreviewPage::marginsChanged);
    const PixelRect before = page.ImageRect();
    const int y = (before.Top + before.Bottom) / 2;
    QTest::mousePress(&page, Qt::LeftButton, {}, QPoint(before.Left, y));
    QTest::mouseMove(&page, QPoint(before.Left + 52, y));
    QTest::mouseRelease(&page, Qt::LeftButton, {}, QPoint(before.Left + 52, y));
    QCOMPARE(page.ImageRect().Left, before.Left + 52);
    QCOMPARE(settings.Margins.Left, 20);
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(1).toBool(), true); // a drag clears "Proportional"
}

void TestChartExport::previewMarginEditsAndBluePanel() {
    ProfileChart c;
    QVERIFY(c.window.Blue1->isChecked());
    bool blueDuringPreview = true;
    bool resetAtOpening = true, resetAfterEdit = false, resetAfterReset = true;
    int bottomShown = -1, bottomAfter39 = -1;
    c.commands.PrintSettings().Proportional = false;
    OnNextModal([&](QWidget* w) {
        auto* preview = qobject_cast<PrintPreviewWindow*>(w);
        blueDuringPreview = c.window.Blue1->isChecked();
        QVERIFY(!preview->Bluepan->isChecked());
        resetAtOpening = preview->BReset->isEnabled();
        preview->TopMargin->setValue(60);
        preview->BottomMargin->setValue(40); // 60 + 40 leaves no paper: undone
        bottomShown = preview->BottomMargin->value();
        preview->BottomMargin->setValue(39);
        bottomAfter39 = c.commands.PrintSettings().Margins.Bottom;
        resetAfterEdit = preview->BReset->isEnabled();
        preview->BReset->click();
        resetAfterReset = preview->BReset->isEnabled();
    });
    c.window.Printpreview1->trigger();
    QVERIFY(!blueDuringPreview);
    QVERIFY(c.window.Blue1->isChecked()); // restored when the preview closed
    QVERIFY(!resetAtOpening);
    QCOMPARE(bottomShown, 15);
    QCOMPARE(bottomAfter39, 39);
    QVERIFY(resetAfterEdit);
    QVERIFY(!resetAfterReset);
    QCOMPARE(c.commands.PrintSettings().Margins, PrintMargins{});
}

void TestChartExport::printToPdfFollowsOrientation() {
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(),
             "pdfinfo (poppler-utils) is needed");
    ProfileChart c;
    TempDir dir;
    const QString landscape = QString::fromStdString(dir.File("landscape.pdf"));
    const QString portrait = QString::fromStdString(dir.File("portrait.pdf"));
    c.prompts.Files = {landscape.toStdString(), portrait.toStdString()};
    OnNextModal([&](QWidget* w) {
        auto* preview = qobject_cast<PrintPreviewWindow*>(w);
        QCOMPARE(preview->Printers->currentText(), QString::fromLatin1(PdfPrinterName));
        QVERIFY(preview->Landscape->isChecked()); // every opening switches to landscape
        QVERIFY(preview->PrintChart());
        preview->Portrait->click();
        QVERIFY(preview->PrintChart());
    });
    c.window.Printpreview1->trigger();
    auto size = [](const QString& info) {
        const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
        return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    };
    const QString a = PdfInfo(landscape), b = PdfInfo(portrait);
    QVERIFY2(a.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))), qPrintable(a));
    QVERIFY(b.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))));
    QVERIFY(size(a).width() > size(a).height());
    QVERIFY(size(b).width() < size(b).height());
}

void TestChartExport::chartEditorAppliesAndCancelRestores() {
    ProfileChart c;
    QLineSeries* t = c.window.Series1;
    const double leftMax = c.window.LeftAxis->max();
    bool hiddenAtOnce = false;
    int offered = 0;
    OnNextModal([&](QWidget* w) {
        auto* editor = qobject_cast<ChartEditorDialog*>(w);
        offered = int(editor->Series().size());
        editor->findChild<QWidget*>(QStringLiteral("Series1"))
            ->findChild<QCheckBox*>(QStringLiteral("Visible"))
            ->click();
        hiddenAtOnce = !t->isVisible();
        editor->findChildren<QDoubleSpinBox*>(QStringLiteral("Maximum")).first()->setValue(leftMax + 50);
        editor->reject();
    });
    c.window.EditChart1->trigger();
    QCOMPARE(offered, 3); // the marker series stay out
    QVERIFY(hiddenAtOnce);
    QVERIFY(t->isVisible());
    QCOMPARE(c.window.LeftAxis->max(), leftMax);

    OnNextModal([&](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("ChartTitle"))->setText(QStringLiteral("x"));
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("ChartTitle")), QStringLiteral("Wall"));
        w->findChild<QWidget*>(QStringLiteral("Series2"))
            ->findChild<QCheckBox*>(QStringLiteral("Visible"))
            ->click();
    });
    c.window.EditChart1->trigger();
    QVERIFY(!c.window.Series2->isVisible()); // OK keeps the changes
    QVERIFY(c.window.Chart1->title().endsWith(QStringLiteral("Wall")));
}

QTEST_MAIN(TestChartExport)
#include "tst_chartexport.moc"
