#pragma once
// The printer part of both print previews: the list of printers with a PDF printer at its end,
// so printing always works, the orientation radio buttons and printing the page's chart.
#include <QString>

class PreviewPage;
class QComboBox;
class QPrinter;
class QRadioButton;
class UserPrompts;

inline constexpr const char* PdfPrinterName = "Print to PDF file";

// Fills `list` with the system's printers and the PDF printer, selects the printer's current
// one (the PDF printer when there is none) and makes it the printer.
void FillPrinterList(QComboBox* list, QPrinter& printer);

// Makes `name` the printer, keeping the page orientation.
void SelectPrinter(QPrinter& printer, const QString& name);

// The radio buttons follow the printer's orientation, without signals.
void ShowPrinterOrientation(const QPrinter& printer, QRadioButton* portrait, QRadioButton* landscape);

// Prints the page's chart; the PDF printer first asks for the file. False when cancelled or
// failed (a failure is reported).
bool PrintPageChart(PreviewPage& page, QPrinter& printer, UserPrompts& prompts);
