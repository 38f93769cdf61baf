// The printer service on the toolkit's printer: the default printer, or a PDF file.
#include "platform/qt/FormPeer.h"
#include "platform/services/Services.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <vector>

namespace plat {

namespace {

constexpr double twipsPerInch = 1440.0;

// The output of a document is kept page by page and reaches the device only
// when the document ends: a print job, once started, prints whatever it was
// given, so a document abandoned part way must never start one. The text
// metrics come from the device, which is opened for them without a job.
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
        const QFontMetricsF m = metrics();
        const QString q = QString::fromUtf8(text.c_str());
        Item item;
        item.kind = Item::Kind::Text;
        item.from = QPointF(toDevice(x_), toDevice(y_) + m.ascent());
        item.fontSize = fontSize_;
        item.text = q;
        page().push_back(std::move(item));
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
        Item item;
        item.kind = Item::Kind::Line;
        item.from = QPointF(toDevice(x1), toDevice(y1));
        item.to = QPointF(toDevice(x2), toDevice(y2));
        page().push_back(std::move(item));
        x_ = x2;
        y_ = y2;
    }
    void printForm(Form& form) override
    {
        qt::FormWindow* window = qt::windowOf(form);
        if (!window)
            throw PrinterError("the window has no image");
        if (!pages_.empty() && !needNewPage_ && !pages_.back().empty())
            newPage();
        Item item;
        item.kind = Item::Kind::Image;
        item.image = window->client()->grab();
        page().push_back(std::move(item));
        // The image has the page to itself.
        newPage();
    }
    void newPage() override
    {
        // The page is ended now; the next one starts with the next output.
        if (!pages_.empty())
            needNewPage_ = true;
        x_ = y_ = 0;
    }
    void endDoc() override
    {
        if (pages_.empty()) {
            reset();
            return;
        }
        QPrinter& p = device();
        p.setDocName(QString::fromStdString(documentName()));
        QPainter painter;
        if (!painter.begin(&p))
            fail("the printer could not be opened");
        for (size_t i = 0; i < pages_.size(); ++i) {
            if (i > 0 && !p.newPage()) {
                painter.end();
                fail("the printer could not start a new page");
            }
            for (const Item& item : pages_[i])
                paint(painter, item);
        }
        if (!painter.end())
            fail("the printer could not finish the document");
        reset();
    }
    void killDoc() override
    {
        // Nothing of the document has reached the device.
        reset();
    }

private:
    struct Item {
        enum class Kind { Text, Line, Image } kind = Kind::Text;
        QPointF from;  // device pixels; a text's base line
        QPointF to;
        double fontSize = 10;
        QString text;
        QPixmap image;
    };
    using Page = std::vector<Item>;

    [[noreturn]] void fail(const std::string& what)
    {
        reset();
        throw PrinterError(what);
    }
    void reset()
    {
        pages_.clear();
        printer_.reset();
        x_ = y_ = 0;
        needNewPage_ = false;
    }
    // The current page, starting the document or a new page.
    Page& page()
    {
        device();
        if (pages_.empty() || needNewPage_) {
            pages_.emplace_back();
            needNewPage_ = false;
        }
        return pages_.back();
    }
    void paint(QPainter& painter, const Item& item)
    {
        switch (item.kind) {
        case Item::Kind::Text:
            painter.setFont(font(item.fontSize));
            painter.setPen(Qt::black);
            painter.drawText(item.from, item.text);
            break;
        case Item::Kind::Line: {
            QPen pen(Qt::black);
            // One printer dot, but never thinner than a dot of a 300 dpi printer.
            pen.setWidthF(std::max(1.0, device().resolution() / 300.0));
            painter.setPen(pen);
            painter.drawLine(item.from, item.to);
            break;
        }
        case Item::Kind::Image: {
            // At its size on the screen, from the page's top-left corner.
            const double scale = device().resolution() / 96.0;
            painter.save();
            painter.scale(scale, scale);
            painter.drawPixmap(0, 0, item.image);
            painter.restore();
            break;
        }
        }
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
    static QFont font(double points)
    {
        QFont f("Liberation Sans");
        f.setPointSizeF(points);
        return f;
    }
    QFontMetricsF metrics() { return QFontMetricsF(font(fontSize_), &device()); }
    double toDevice(double twips) { return twips * device().resolution() / twipsPerInch; }

    std::string pdfPath_;
    std::unique_ptr<QPrinter> printer_;
    std::vector<Page> pages_;
    double fontSize_ = 10;
    double x_ = 0;
    double y_ = 0;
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
