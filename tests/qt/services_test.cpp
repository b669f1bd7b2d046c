// The printer, clipboard, drawing and window services on Qt.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>

#include "rendered_demo.h"
#include "runtime/qt/qt_canvas.h"
#include "runtime/qt/qt_clipboard.h"
#include "runtime/qt/qt_printer.h"

namespace {

// A title line under a blank line, then the given number of exercise lines, all at 18 points from
// the page's top left.
void printSheet(rt::Printer& printer, int lines) {
    printer.setFont("Courier New", 18);
    printer.setCurrentX(0);
    printer.setCurrentY(0);
    printer.printLine("");
    printer.printLine("Minuskolonne (Rechenblatt)");
    for (int i = 0; i < lines; ++i) printer.printLine("   742      -     57  =  ___");
}

TEST(QtPrinter, WritesTheDocumentIntoAPdfFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("blatt.pdf");
    rtqt::QtPrinter printer;
    printer.setOutputFile(path.toStdString());
    // 39 exercise lines plus the blank and the title line overflow the first page by a few lines,
    // so exactly two pages are expected.
    printSheet(printer, 39);  // more than a page holds at 18 points
    ASSERT_TRUE(printer.endDoc());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    EXPECT_TRUE(content.startsWith("%PDF-"));
    // A newline or carriage return right after the word keeps the page tree's "/Type /Pages" out
    // of the count.
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page\r"), 2)
        << "a full page continues on the next";
}

TEST(QtPrinter, APrinterThatCannotStartReportsFalse) {
    rtqt::QtPrinter printer;
    // The folder does not exist, so the PDF file cannot be opened and endDoc reports the failure.
    printer.setOutputFile("/nonexistent-folder/blatt.pdf");
    printSheet(printer, 3);
    EXPECT_FALSE(printer.endDoc());
}

TEST(QtClipboard, PutsPlainTextOnTheClipboard) {
    rtqt::QtClipboard clipboard;
    clipboard.clear();
    // The line ends go to the clipboard as given, carriage returns included.
    clipboard.setText("  742\r\n -  57\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("  742\r\n -  57\r\n"));
    clipboard.clear();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

class WindowServices : public ::testing::Test {
  protected:
    // Each test gets a fresh form and renderer; the window is shown only in the tests that need
    // it.
    std::unique_ptr<demo::Rendered> ui = std::make_unique<demo::Rendered>();
};

TEST_F(WindowServices, TheCanvasPaintsOnlyGlyphsUnderTheControlsUntilCleared) {
    ui->windows.show(ui->form);
    rt::Canvas& canvas = ui->windows.canvas(ui->form);
    canvas.setForeColor(0x0000FF);
    canvas.setFontSize(24);
    // 3 points across is 4 pixels; 40 points down is about 53 pixels, which is why the scan below
    // starts at row 50.
    canvas.printAt(3, 40, "8");  // points: 4 px from the left, under nothing
    const QImage& surface = ui->window().surface();
    int red = 0;
    int other = 0;
    for (int y = 50; y < 90; ++y) {
        for (int x = 0; x < 20; ++x) {
            const QColor c = surface.pixelColor(x, y);
            // Undrawn surface pixels are fully transparent and are skipped, so only the glyph's
            // own pixels are counted.
            if (c.alpha() == 0)
                continue;
            (c.red() > 0 && c.green() == 0 && c.blue() == 0 ? red : other)++;
        }
    }
    EXPECT_GT(red, 20) << "the digit was drawn";
    // Any drawn pixel that is not pure red would be a filled background behind the digit.
    EXPECT_EQ(other, 0) << "no background box";
    const QImage shot = ui->window().grab().toImage();
    int shownRed = 0;
    for (int y = 50; y < 80; ++y) {
        for (int x = 0; x < 20; ++x) shownRed += shot.pixelColor(x, y) == QColor(0xFF, 0, 0);
    }
    EXPECT_GT(shownRed, 10) << "shown in the window";
    canvas.cls();
    // After cls the spot inside the digit is transparent again.
    EXPECT_EQ(surface.pixelColor(8, 70).alpha(), 0);
}

TEST_F(WindowServices, AFormCanDrawWhileItLoads) {
    struct DrawsOnLoad : demo::DemoForm {
        explicit DrawsOnLoad(rt::Windows& w) : demo::DemoForm("Drawing"), windows(w) {}
        // Draws from inside Form_Load, which the show below runs before the window has been fully
        // shown.
        void Form_Load() override { windows.canvas(*this).printAt(3, 40, "8"); }
        rt::Windows& windows;
    } drawing(ui->windows);
    ui->windows.show(drawing);
    const QImage& surface = ui->renderer.windowOf(drawing)->surface();
    int inked = 0;
    for (int y = 50; y < 90; ++y) {
        for (int x = 0; x < 20; ++x) inked += surface.pixelColor(x, y).alpha() > 0;
    }
    EXPECT_GT(inked, 20);
}

TEST_F(WindowServices, SizesAreTwipsAndTheWindowFollowsItsFormsPosition) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Screen sizes come back in twips, fifteen to the pixel.
    EXPECT_EQ(ui->windows.screenWidth(), screen.width() * 15);
    EXPECT_EQ(ui->windows.screenHeight(), screen.height() * 15);
    ui->windows.show(ui->form);
    EXPECT_EQ(ui->windows.outerWidth(ui->form), ui->window().frameGeometry().width() * 15);
    // 2250 twips is the 150-pixel client height; the outer height includes the frame, so it can
    // only be larger.
    EXPECT_GE(ui->windows.outerHeight(ui->form), 2250);

    // 1507 twips is 100.47 pixels, so the window lands at x 100, and 3000 twips is exactly y 200.
    ui->renderer.dispatch([this] { ui->form.left = 1507, ui->form.top = 3000; });
    EXPECT_EQ(ui->window().pos(), QPoint(100, 200));
    // The form keeps the twips it was given rather than reading them back from the rounded pixel
    // position.
    EXPECT_EQ(ui->form.left, 1507) << "a left reads back exactly as written";
}

TEST_F(WindowServices, HideShowAndQuitTakeTheWindowsAway) {
    demo::DemoForm other{"Other"};
    ui->windows.show(ui->form);
    ui->windows.show(other);
    ui->windows.hide(ui->form);
    EXPECT_FALSE(ui->window().isVisible());
    ui->windows.show(ui->form);
    EXPECT_TRUE(ui->window().isVisible());
    // Even a window that refuses to close neither stops nor delays the end.
    ui->form.keepOpen = true;
    // Were the end delayed, the loop would run on and the test's time limit end it.
    QTimer::singleShot(0, [this] { ui->windows.quit(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(ui->window().isVisible());
    EXPECT_FALSE(ui->renderer.windowOf(other)->isVisible());
    // The forms are taken away without their unload being run.
    EXPECT_EQ(ui->form.count("unload"), 0);
}

TEST_F(WindowServices, UnloadAsksTheFormFirst) {
    ui->windows.show(ui->form);
    ui->form.keepOpen = true;
    ui->windows.unload(ui->form);
    // With keepOpen set the form refuses, and its window is still there.
    EXPECT_NE(ui->renderer.windowOf(ui->form), nullptr);
    ui->form.keepOpen = false;
    ui->windows.unload(ui->form);
    EXPECT_EQ(ui->renderer.windowOf(ui->form), nullptr);
    // The form was asked both times, the refused unload and the accepted one.
    EXPECT_EQ(ui->form.count("unload"), 2);
}

}  // namespace
