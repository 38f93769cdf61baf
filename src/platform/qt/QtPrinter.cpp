// The printer service on the toolkit's printer: the default printer, or a PDF file.
#include "platform/qt/FormPeer.h"
#include "platform/services/Services.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace plat {

namespace {

constexpr double twipsPerInch = 1440.0;

class QtPrinter : public Printer {
public:
    explicit QtPrinter(std::string pdfPath) : pdfPath_(std::move(pdfPath)) {}
    ~QtPrinter() override { killDoc(); }

    double pageWidth() override
    {
        QPrinter& p = device();
        return p.pageLayout().paintRectPixels(p.resolution()).width() * twipsPerInch / p.resolution();
    }
    double pageHeight() override
    {
        QPrinter& p = device();
        return p.pageLayout().paintRectPixels(p.resolution()).height() * twipsPerInch / p.resolution();
    }

    double fontSize() const override { return fontSize_; }
    void setFontSize(double points) override
    {
        device();
        fontSize_ = points;
    }
    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double twips) override { x_ = twips; }
    void setCurrentY(double twips) override { y_ = twips; }

    double textWidth(const std::string& text) override
    {
        return metrics().horizontalAdvance(QString::fromStdString(text)) * twipsPerInch / device().resolution();
    }
    double textHeight(const std::string&) override
    {
        // The height of a line, leading included, as lines of text are spaced.
        return metrics().lineSpacing() * twipsPerInch / device().resolution();
    }
    double averageCharWidth() override
    {
        return metrics().averageCharWidth() * twipsPerInch / device().resolution();
    }

    void printText(const std::string& text) override
    {
        QPainter& p = page();
        p.setFont(font());
        p.setPen(Qt::black);
        const QFontMetricsF m(font(), &device());
        const QString q = QString::fromUtf8(text.c_str());
        p.drawText(QPointF(toDevice(x_), toDevice(y_) + m.ascent()), q);
        x_ += m.horizontalAdvance(q) * twipsPerInch / device().resolution();
    }
    void endLine() override
    {
        const double height = textHeight("Hg");
        x_ = 0;
        y_ += height;
    }
    void line(double x1, double y1, double x2, double y2) override
    {
        QPainter& p = page();
        QPen pen(Qt::black);
        // One printer dot, but never thinner than a dot of a 300 dpi printer.
        pen.setWidthF(std::max(1.0, device().resolution() / 300.0));
        p.setPen(pen);
        p.drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
        x_ = x2;
        y_ = y2;
    }
    void printForm(Form& form) override
    {
        qt::FormWindow* window = qt::windowOf(form);
        if (!window)
            throw PrinterError("the window has no image");
        if (pageUsed_)
            newPage();
        QPainter& p = page();
        const QPixmap image = window->client()->grab();
        const double scale = device().resolution() / 96.0;
        p.save();
        p.scale(scale, scale);
        p.drawPixmap(0, 0, image);
        p.restore();
        // The image has the page to itself.
        newPage();
    }
    void newPage() override
    {
        // The page is ended now; the next one starts with the next output.
        if (painter_)
            needNewPage_ = true;
        x_ = y_ = 0;
    }
    void endDoc() override
    {
        if (painter_ && painter_->isActive() && !painter_->end())
            fail("the printer could not finish the document");
        reset();
    }
    void killDoc() override
    {
        if (painter_ && painter_->isActive()) {
            if (printer_)
                printer_->abort();
            painter_->end();
        }
        reset();
    }

private:
    [[noreturn]] void fail(const std::string& what)
    {
        killDoc();
        throw PrinterError(what);
    }
    void reset()
    {
        painter_.reset();
        printer_.reset();
        x_ = y_ = 0;
        pageUsed_ = false;
        needNewPage_ = false;
    }
    // The painter on the current page, starting the document or a new page.
    QPainter& page()
    {
        QPainter& p = painter();
        if (needNewPage_) {
            if (!device().newPage())
                fail("the printer could not start a new page");
            needNewPage_ = false;
            pageUsed_ = false;
        }
        pageUsed_ = true;
        return p;
    }
    QPrinter& device()
    {
        if (!printer_) {
            if (pdfPath_.empty() && QPrinterInfo::defaultPrinter().isNull())
                throw PrinterError("there is no default printer");
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            if (!pdfPath_.empty()) {
                printer_->setOutputFormat(QPrinter::PdfFormat);
                printer_->setOutputFileName(QString::fromStdString(pdfPath_));
                printer_->setPageSize(QPageSize(QPageSize::A4));
                printer_->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
            }
        }
        return *printer_;
    }
    QPainter& painter()
    {
        QPrinter& p = device();
        if (!painter_) {
            painter_ = std::make_unique<QPainter>();
            if (!painter_->begin(&p)) {
                painter_.reset();
                fail("the printer could not be opened");
            }
        }
        return *painter_;
    }
    QFont font()
    {
        QFont f("Liberation Sans");
        f.setPointSizeF(fontSize_);
        return f;
    }
    QFontMetricsF metrics() { return QFontMetricsF(font(), &device()); }
    double toDevice(double twips) { return twips * device().resolution() / twipsPerInch; }

    std::string pdfPath_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    double fontSize_ = 10;
    double x_ = 0;
    double y_ = 0;
    bool pageUsed_ = false;
    bool needNewPage_ = false;
};

}  // namespace

std::unique_ptr<Printer> makePdfPrinter(const std::string& path)
{
    return std::make_unique<QtPrinter>(path);
}

std::unique_ptr<Printer> makeDefaultPrinter()
{
    return std::make_unique<QtPrinter>(std::string());
}

}  // namespace plat
