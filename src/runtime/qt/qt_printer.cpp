#include "runtime/qt/qt_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "runtime/qt/cups_answer.h"
#include "runtime/qt/qt_conversions.h"
#include "runtime/view/printed_lines.h"

namespace rtqt {

namespace {

constexpr double kTwipsPerInch = 1440.0;

QFont printerFont(const std::string& name, double size) {
    QFont font;
    font.setFamilies(familiesFor(name));
    font.setPointSizeF(size > 0 ? size : 10.0);
    return font;
}

// The printer the system names as its default, or else the first it knows;
// null when there is none (or the print scheduler does not answer).
QPrinterInfo defaultQueue() {
    QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty()) {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        if (!names.isEmpty())
            name = names.first();
    }
    return name.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(name);
}

// Ends the document, which hands it to the queue when it goes to one; false when
// the pages could not be made or the queue did not take them.
bool finish(QPainter& painter, bool toQueue) {
    return painter.end() && !(toQueue && cupsRefusedLastRequest());
}

}  // namespace

void QtPrinter::setJobName(const std::string& name) {
    document_.jobName = name;
}

void QtPrinter::setFont(const std::string& name, double size) {
    document_.steps.push_back({Step::Kind::Font, name, size, 0});
}

void QtPrinter::setCurrentX(int x) {
    document_.steps.push_back({Step::Kind::X, {}, 0, x});
}

void QtPrinter::setCurrentY(int y) {
    document_.steps.push_back({Step::Kind::Y, {}, 0, y});
}

void QtPrinter::printLine(const std::string& text) {
    document_.steps.push_back({Step::Kind::Line, text, 0, 0});
}

bool QtPrinter::endDoc() {
    lastDocument_ = std::move(document_);
    document_ = {};
    return render(lastDocument_, outputFile_);
}

bool QtPrinter::saveAsPdf(const std::string& path) {
    return !path.empty() && render(lastDocument_, path);
}

bool QtPrinter::render(const Document& document, const std::string& pdfPath) {
    // With no printer installed Qt would quietly make a PDF without a name.
    const QPrinterInfo queue = defaultQueue();
    if (pdfPath.empty() && queue.isNull())
        return false;

    QPrinter printer(QPrinter::HighResolution);
    if (pdfPath.empty()) {
        printer.setPrinterName(queue.printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(toQString(pdfPath));
    }
    // Qt starts every document on A4 whatever paper the queue holds; a file made
    // instead of a print gets the pages the printer would have printed.
    if (!queue.isNull() && queue.defaultPageSize().isValid())
        printer.setPageSize(queue.defaultPageSize());
    printer.setDocName(toQString(document.jobName));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    // Blank lines after the last line with text start no page (rt::linesWorthPrinting);
    // blank lines before it keep their room, on the next page if need be.
    const std::vector<Step>& steps = document.steps;
    std::size_t lastText = steps.size();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].kind == Step::Kind::Line && !rt::blankLine(steps[i].text))
            lastText = i;
    }

    const double unitsPerTwip = printer.resolution() / kTwipsPerInch;
    const double pageHeight = painter.device()->height();
    QFont font = printerFont("Courier New", 10);
    painter.setFont(font);
    double x = 0;
    double y = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        switch (step.kind) {
            case Step::Kind::Font:
                font = printerFont(step.text, step.size);
                painter.setFont(font);
                break;
            case Step::Kind::X:
                x = step.position * unitsPerTwip;
                break;
            case Step::Kind::Y:
                y = step.position * unitsPerTwip;
                break;
            case Step::Kind::Line: {
                const QFontMetricsF metrics(font, &printer);
                if (y > 0 && y + metrics.height() > pageHeight) {
                    if (lastText == steps.size() || i > lastText)
                        return finish(painter, pdfPath.empty());
                    printer.newPage();
                    y = 0;
                }
                if (!rt::blankLine(step.text))
                    painter.drawText(QPointF(x, y + metrics.ascent()), toQString(step.text));
                // Like a printed line, the next one starts at the left edge.
                y += metrics.lineSpacing();
                x = 0;
                break;
            }
        }
    }
    return finish(painter, pdfPath.empty());
}

}  // namespace rtqt
