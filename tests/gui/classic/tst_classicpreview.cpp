// ostrum's print preview: spin edits stepping by 5 %, none of keltra's proportional or blue panel
// controls, and a move of the printable rectangle that would leave the paper refused.
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include "classic/gui/PrintPreviewWindow.h"
#include "gui/printing/PreviewPage.h"
#include "support/ScriptedPrompts.h"

namespace {

// A small chart in its view, previewed with its print settings; `act` runs while the modal preview is open.
struct Preview {
    ScriptedPrompts prompts;
    classic::PrintPreviewWindow window{prompts, nullptr};
    QChartView view; // the chart is drawn from its view's scene
    QChart& chart = *view.chart();
    ChartPrintSettings settings;

    Preview() {
        auto* series = new QLineSeries;
        series->append(0, 0);
        series->append(1, 1);
        chart.addSeries(series);
        chart.createDefaultAxes();
        chart.resize(400, 300);
    }
    void Run(const std::function<void()>& act) {
        QTimer::singleShot(0, &window, [this, act] {
            act();
            window.BClose->click();
        });
        window.ShowPrintPreview(&chart, settings);
    }
};

} // namespace

class TestClassicPreview : public QObject {
    Q_OBJECT
private slots:
    void spinStepAddsFive_data();
    void spinStepAddsFive();
    void noProportionalOrBluePanel();
    void moveOffThePaperIsRefused();
};

void TestClassicPreview::spinStepAddsFive_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("side"); // 0 left, 1 top, 2 right, 3 bottom
    QTest::newRow("top") << "SETopMa" << 1;
    QTest::newRow("left") << "SELeftMa" << 0;
    QTest::newRow("bottom") << "SEBotMa" << 3;
    QTest::newRow("right") << "SERightMa" << 2;
}

void TestClassicPreview::spinStepAddsFive() {
    QFETCH(QString, edit);
    QFETCH(int, side);
    constexpr int PrintMargins::*margins[] = {&PrintMargins::Left, &PrintMargins::Top, &PrintMargins::Right,
                                              &PrintMargins::Bottom};
    Preview p;
    bool resetBefore = true, resetAfter = false;
    int shown = -1;
    p.Run([&] {
        auto* spin = p.window.findChild<QSpinBox*>(edit);
        resetBefore = p.window.BReset->isEnabled();
        spin->stepUp();
        shown = spin->value();
        resetAfter = p.window.BReset->isEnabled();
    });
    QCOMPARE(shown, 20);
    QCOMPARE(p.settings.Margins.*margins[side], 20); // from the 15 % the chart started with
    QVERIFY(!resetBefore);
    QVERIFY(resetAfter);
}

void TestClassicPreview::noProportionalOrBluePanel() {
    ScriptedPrompts prompts;
    classic::PrintPreviewWindow window{prompts, nullptr};
    QStringList boxes;
    for (const QCheckBox* box : window.findChildren<QCheckBox*>())
        boxes << box->text();
    QCOMPARE(boxes, QStringList{QStringLiteral("&View Margins")});
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("CBProp")));
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("Bluepan")));
    QVERIFY(!window.BClose->isDefault() && !window.BClose->autoDefault());
}

void TestClassicPreview::moveOffThePaperIsRefused() {
    Preview p;
    PixelRect paper, before, pastEdge, shifted;
    PrintMargins marginsPastEdge;
    p.Run([&] {
        PreviewPage* page = p.window.Page;
        QTest::qWait(20);
        page->repaint();
        paper = page->PaperRect();
        before = page->ImageRect();
        const QPoint centre((before.Left + before.Right) / 2, (before.Top + before.Bottom) / 2);
        QTest::mousePress(page, Qt::LeftButton, {}, centre);
        // Far enough left for the rectangle's left edge to leave the paper: keltra's preview
        // would stop it at the edge, this one leaves it where it was.
        QTest::mouseMove(page, centre - QPoint(before.Left - paper.Left + 10, 0));
        pastEdge = page->ImageRect();
        marginsPastEdge = p.settings.Margins;
        QTest::mouseMove(page, centre + QPoint(10, 5));
        shifted = page->ImageRect();
        QTest::mouseRelease(page, Qt::LeftButton, {}, centre + QPoint(10, 5));
    });
    QVERIFY(before.Left - paper.Left > 10);
    QCOMPARE(pastEdge, before);
    QCOMPARE(marginsPastEdge, PrintMargins{});
    QCOMPARE(shifted, (PixelRect{before.Left + 10, before.Top + 5, before.Right + 10, before.Bottom + 5}));
    QVERIFY(p.settings.Margins.Left > 15 && p.settings.Margins.Right < 15);
}

QTEST_MAIN(TestClassicPreview)
#include "tst_classicpreview.moc"
