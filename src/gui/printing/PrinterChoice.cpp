#include "gui/printing/PrinterChoice.h"

#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/session/UserPrompts.h"
#include "gui/printing/PreviewPage.h"

void FillPrinterList(QComboBox* list, QPrinter& printer) {
    const QSignalBlocker block(list);
    const QString pdf = QString::fromLatin1(PdfPrinterName);
    list->clear();
    list->addItems(QPrinterInfo::availablePrinterNames());
    list->addItem(pdf);
    const QString current = printer.outputFormat() == QPrinter::PdfFormat ? pdf : printer.printerName();
    const int index = list->findText(current);
    list->setCurrentIndex(index >= 0 ? index : list->count() - 1);
    SelectPrinter(printer, list->currentText());
}

void SelectPrinter(QPrinter& printer, const QString& name) {
    const QPageLayout::Orientation orientation = printer.pageLayout().orientation();
    if (name == QLatin1String(PdfPrinterName)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(name);
    }
    printer.setPageOrientation(orientation);
}

void ShowPrinterOrientation(const QPrinter& printer, QRadioButton* portrait, QRadioButton* landscape) {
    const QSignalBlocker a(portrait), b(landscape);
    const bool isPortrait = printer.pageLayout().orientation() == QPageLayout::Portrait;
    portrait->setChecked(isPortrait);
    landscape->setChecked(!isPortrait);
}

bool PrintPageChart(PreviewPage& page, QPrinter& printer, UserPrompts& prompts) {
    if (!page.Image()) return false;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        FileDialogOptions options;
        options.Save = true;
        options.Filters = {{"PDF (*.pdf)", "*.pdf"}};
        options.DefaultExtension = "pdf";
        options.FileName = "chart.pdf";
        options.OverwritePrompt = true;
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const auto path = prompts.ChooseFile(options);
        QApplication::restoreOverrideCursor();
        if (!path) return false;
        printer.setOutputFileName(QString::fromStdString(*path));
    }
    if (page.PrintChart()) return true;
    prompts.Show(MsgKind::Warning, "The chart could not be printed.", MsgButtons::Ok);
    return false;
}
