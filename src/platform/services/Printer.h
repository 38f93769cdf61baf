#pragma once
// The printer: one print document at a time on the system's default printer,
// or the same device writing a PDF file.
//
// Positions and sizes are twips (1440 to the inch). x is measured from the
// left edge of the page's printable area, y from its top edge. The document
// starts with the first output and ends with endDoc(). Every failure (no
// default printer, a device that cannot be opened or written) throws
// PrinterError; after a failure the document is abandoned, and an abandoned
// document sends nothing to the device.
#include <stdexcept>
#include <string>

namespace plat {

class Form;

class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What follows an item of a print statement.
enum class PrintSeparator {
    EndLine,   // no separator: the line ends (X to 0, Y one line down)
    Continue,  // ";": the next item starts where this one ends
    NextZone,  // ",": the next item starts at the next print zone
};

class Printer {
public:
    virtual ~Printer() = default;

    // Print statements. Columns are as wide as the current font's average
    // character width; column c (from 1) begins c - 1 widths from the left
    // edge; print zones begin at columns 1, 15, 29, ... (every 14 columns).
    void print(const std::string& text, PrintSeparator after = PrintSeparator::EndLine);
    // Moves to the next print zone (the first zone that begins right of X).
    void nextZone();
    // Moves X to column c; when X is already beyond it, to column c of the
    // next line.
    void tab(int column);
    // The left edge of a column, twips.
    double columnX(int column);

    // The printable area of a page, twips.
    virtual double pageWidth() = 0;
    virtual double pageHeight() = 0;

    // The printer's default font at a size in points (default 10).
    virtual double fontSize() const = 0;
    virtual void setFontSize(double points) = 0;

    // The current position.
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double twips) = 0;
    virtual void setCurrentY(double twips) = 0;

    // Sizes of a text in the current font, twips. The height is that of one line.
    virtual double textWidth(const std::string& text) = 0;
    virtual double textHeight(const std::string& text) = 0;
    // The average character width of the current font, twips.
    virtual double averageCharWidth() = 0;

    // Draws the text with its top at currentY, starting at currentX; currentX
    // moves to the end of the text.
    virtual void printText(const std::string& text) = 0;
    // Ends the line: currentX to 0, currentY down by one line height.
    virtual void endLine() = 0;
    // A black straight line of the default width; the current position moves
    // to its end.
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // Prints the image of the window's client area on a page of its own, at
    // its size on the screen (15 twips a pixel), from the page's top-left corner.
    virtual void printForm(Form& form) = 0;
    // Ends the page; the next output starts a new one at (0, 0).
    virtual void newPage() = 0;
    // Ends the document and releases its pages to the device.
    virtual void endDoc() = 0;
    // Abandons the document: nothing of it is printed.
    virtual void killDoc() = 0;

    // The name of the documents from now on, as print queues and PDF printers
    // show it; empty: the device's own.
    void setDocumentName(const std::string& name) { documentName_ = name; }
    const std::string& documentName() const { return documentName_; }

private:
    std::string documentName_;
};

}  // namespace plat
