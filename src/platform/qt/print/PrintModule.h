#pragma once
// The print module: the toolkit's printer in a library of its own,
// libvalmora_print.so in the program's folder. The printer service
// (QtPrinter.cpp) loads it when a document first needs its device, so that a
// session that never prints never loads the toolkit's print support.
//
// The module exports one C function, which returns its table of functions.
// The device it opens is the toolkit's paged paint device, which the program
// measures text with and paints on as on any other; the module keeps only
// what needs the printer class itself. No call throws: a device that cannot
// be opened comes back as nullptr with the reason.
class QPagedPaintDevice;

extern "C" {

struct ValmoraPrintModule {
    // A new device: the system's default printer when pdfPath is empty, else
    // a writer of a PDF file of A4 pages at that path (UTF-8). nullptr when
    // there is no default printer, with *error set to a message saying so.
    QPagedPaintDevice* (*open)(const char* pdfPath, const char** error);
    // The device's dots per inch.
    int (*resolution)(QPagedPaintDevice* device);
    // The document name that print queues and PDF files show.
    void (*setDocName)(QPagedPaintDevice* device, const char* name);
    // Closes and deletes a device that open() returned.
    void (*close)(QPagedPaintDevice* device);
};

// The module's one exported function.
const ValmoraPrintModule* valmora_print_module();
}

namespace plat::qt {

// The module's file name in the program's folder and the name of its function.
inline constexpr const char* printModuleFile = "libvalmora_print.so";
inline constexpr const char* printModuleEntry = "valmora_print_module";

}  // namespace plat::qt
