// The print module (PrintModule.h): the toolkit's printer as a paged paint
// device, the default printer or a PDF file.
#include "platform/qt/print/PrintModule.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

namespace {

// The cast is unchecked, so it holds only for devices that open() made.
QPrinter* printerOf(QPagedPaintDevice* device) { return static_cast<QPrinter*>(device); }

QPagedPaintDevice* open(const char* pdfPath, const char** error)
{
    const bool pdf = pdfPath && *pdfPath;
    // Asked before the printer is built, so the failure path has nothing to release. *error is
    // written on this path alone; after a success it holds whatever the caller put there.
    if (!pdf && QPrinterInfo::defaultPrinter().isNull()) {
        *error = "there is no default printer";
        return nullptr;
    }
    // Ownership passes to the caller, who gives the device back through close().
    auto* printer = new QPrinter(QPrinter::HighResolution);
    if (pdf) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromUtf8(pdfPath));
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    }
    return printer;
}

int resolution(QPagedPaintDevice* device) { return printerOf(device)->resolution(); }

void setDocName(QPagedPaintDevice* device, const char* name) { printerOf(device)->setDocName(QString::fromUtf8(name)); }

void close(QPagedPaintDevice* device) { delete printerOf(device); }

// The entries are positional and must follow the field order of ValmoraPrintModule.
constexpr ValmoraPrintModule functions{open, resolution, setDocName, close};

}  // namespace

// C linkage keeps the name unmangled and default visibility exports it, so that a lookup by
// printModuleEntry finds it. The table is static and lasts while the library stays loaded.
extern "C" __attribute__((visibility("default"))) const ValmoraPrintModule* valmora_print_module()
{
    return &functions;
}
