#pragma once

// Draws a calculation sheet on paper: one A4 page as PDF, in Qt's print
// preview, or onto any printer.

#include "shell/calculation_sheet.h"

class QPagedPaintDevice;
class QString;
class QWidget;

namespace zedezuva {

// Writes the sheet as a one-page A4 PDF. The page is written to a temporary
// file in the same folder and renamed on success, so a failure leaves no
// half-written file behind; returns false when the file cannot be written.
bool renderSheetToPdf(const CalculationSheet& sheet, const QString& pdfPath);

// Shows Qt's print preview of the sheet; printing goes through the system's
// printers.
void previewSheet(const CalculationSheet& sheet, QWidget* parent);

// Draws the sheet onto one page of a paint device (a PDF writer or a printer).
void printSheet(const CalculationSheet& sheet, QPagedPaintDevice& device);

}  // namespace zedezuva
