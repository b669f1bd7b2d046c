// The worksheet and the info window through the real renderer and services: the
// sheet in front of the board, a printed sheet read back from its PDF, the save
// dialog, and the info window's switch and close box.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "fakes/fakes.h"
#include "pdf_reading.h"
#include "rendered_demo.h"
#include "rendered_trainer.h"
#include "runtime/qt/icons.h"
#include "runtime/qt/qt_dialogs.h"
#include "runtime/qt/qt_printer.h"
#include "sheets/sheet_text.h"
#include "trainer/trainer_window.h"

namespace {

std::vector<std::string> fullSheet() {
    fakes::FakeRandom random;
    return sheets::rechenblatt(random);
}

TEST(SheetPdf, APrintedSolutionSheetReadsBackLineForLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Lösungsblatt.pdf");
    const std::vector<std::string> sheet = fullSheet();
    rtqt::QtPrinter printer;
    printer.setOutputFile(path.toStdString());
    sheets::seiteDrucken(printer, "Minuskolonne (Lösungsblatt)", sheet);
    ASSERT_TRUE(printer.endDoc());

    const QString text = pdf_reading::text(path);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    EXPECT_TRUE(text.contains(QStringLiteral("Minuskolonne (Lösungsblatt)")));
    // Fixed-width: every line of the sheet comes back with its spacing.
    for (int item : {0, 1, 3, 21, 25, 33}) {
        const QString line =
            QString::fromStdString(sheet[static_cast<std::size_t>(item)]).trimmed();
        EXPECT_TRUE(text.contains(line)) << "item " << item << ": " << line.toStdString();
    }
}

// Prints the lines in Courier New 18 pt from the top left corner into a PDF file
// and reads it back.
pdf_reading::Pages printed(const QString& path, const std::vector<std::string>& lines) {
    rtqt::QtPrinter printer;
    printer.setOutputFile(path.toStdString());
    printer.setFont("Courier New", 18);
    for (const std::string& line : lines) printer.printLine(line);
    if (!printer.endDoc())
        return {};
    return pdf_reading::pages(path);
}

std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("Zeile " + std::to_string(i));
    return lines;
}

TEST(SheetPdf, BlankLinesPastThePageEndStartNoEmptyPage) {
    QTemporaryDir dir;
    // Far more blank lines than a page holds, after a heading.
    std::vector<std::string> lines{"", "Minuskolonne (Rechenblatt)"};
    lines.resize(82, " ");
    const pdf_reading::Pages pages = printed(dir.filePath("blatt.pdf"), lines);
    EXPECT_EQ(pages.sizes.size(), 1u);
    ASSERT_EQ(pages.rows.size(), 1u);
    EXPECT_EQ(pages.rows[0].words, "Minuskolonne (Rechenblatt)");
}

TEST(SheetPdf, BlankLinesBeforeTextKeepTheirRoomAcrossThePageEnd) {
    QTemporaryDir dir;
    // Every line with text: the first row of the second page tells how many a
    // page holds.
    const std::vector<std::string> reference = numberedLines(120);
    const pdf_reading::Pages full = printed(dir.filePath("voll.pdf"), reference);
    ASSERT_EQ(full.rows.size(), reference.size());
    const auto secondPage = std::find_if(full.rows.begin(), full.rows.end(),
                                         [](const pdf_reading::Row& row) { return row.page == 1; });
    ASSERT_NE(secondPage, full.rows.end());
    const int perPage = static_cast<int>(secondPage - full.rows.begin());

    // Blank lines around the page end, at its very top, and one at the end of
    // the sheet, each on its own: every line with text stays where it stood.
    for (const std::vector<int>& blanks : std::vector<std::vector<int>>{
             {perPage - 2, perPage - 1, perPage, perPage + 1}, {perPage}, {perPage - 1}}) {
        std::vector<std::string> lines = reference;
        for (int blank : blanks) lines[static_cast<std::size_t>(blank)] = " ";
        const pdf_reading::Pages pages = printed(dir.filePath("luecken.pdf"), lines);
        ASSERT_EQ(pages.sizes.size(), full.sizes.size());
        std::size_t row = 0;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            if (lines[line] == " ")
                continue;
            ASSERT_LT(row, pages.rows.size());
            EXPECT_EQ(pages.rows[row].words, lines[line]);
            EXPECT_EQ(pages.rows[row].page, full.rows[line].page) << lines[line];
            EXPECT_NEAR(pages.rows[row].top, full.rows[line].top, 0.5) << lines[line];
            ++row;
        }
    }

    // Blank lines from the page end to the end of the sheet start no page.
    std::vector<std::string> shorter(reference.begin(), reference.begin() + perPage - 1);
    shorter.resize(static_cast<std::size_t>(perPage) + 3, " ");
    const pdf_reading::Pages trailing = printed(dir.filePath("ende.pdf"), shorter);
    EXPECT_EQ(trailing.sizes.size(), 1u);
    EXPECT_EQ(trailing.rows.size(), static_cast<std::size_t>(perPage) - 1);
}

TEST(SheetPdf, TheLastDocumentCanBeSavedAgainAsPdf) {
    QTemporaryDir dir;
    const std::vector<std::string> sheet = fullSheet();
    rtqt::QtPrinter printer;
    // The first copy goes to a file too, so that no test ever reaches a real printer.
    printer.setOutputFile(dir.filePath("erste.pdf").toStdString());
    sheets::seiteDrucken(printer, "Minuskolonne (Rechenblatt)", sheets::aufgabenblatt(sheet));
    ASSERT_TRUE(printer.endDoc());
    const QString saved = dir.filePath("Rechenblatt.pdf");
    ASSERT_TRUE(printer.saveAsPdf(saved.toStdString()));
    const QString text = pdf_reading::text(saved);
    EXPECT_TRUE(text.contains(QStringLiteral("Minuskolonne (Rechenblatt)")));
    EXPECT_TRUE(text.contains(QString::fromStdString(sheet[0]).trimmed()));
    EXPECT_FALSE(text.contains(QString::fromStdString(sheet[3]).trimmed()))
        << "the results stay blank";
    EXPECT_EQ(text, pdf_reading::text(dir.filePath("erste.pdf")));

    EXPECT_FALSE(printer.saveAsPdf("/nonexistent-folder/Rechenblatt.pdf"));
    EXPECT_FALSE(printer.saveAsPdf(""));
}

TEST(SaveDialog, ProposesTheFileInTheDocumentsFolderInGerman) {
    auto dialog = rtqt::makeSaveDialog("Lösungsblatt als PDF-Datei speichern", "Lösungsblatt.pdf",
                                       "PDF-Dokumente (*.pdf)", nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Lösungsblatt als PDF-Datei speichern"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QStringLiteral("Speichern"));
    EXPECT_EQ(dialog->labelText(QFileDialog::Reject), QStringLiteral("Abbrechen"));
    EXPECT_EQ(dialog->labelText(QFileDialog::FileName), QStringLiteral("Dateiname:"));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("pdf"));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    EXPECT_EQ(QFileInfo(dialog->directory().absolutePath()), QFileInfo(folder));
    EXPECT_EQ(dialog->selectedFiles().value(0),
              QDir(folder).filePath(QStringLiteral("Lösungsblatt.pdf")));
}

TEST(InfoPictures, TheCrossIsBuiltIn) {
    EXPECT_EQ(rtqt::iconPixmap("cross", 1.0).size(), QSize(32, 32));
}

// The trainer with the real renderer; the dialogs, printer and clipboard are fakes.
class RenderedSheet : public demo::RenderedTrainerTest {
  protected:
    void SetUp() override { rendered_.start(); }
    void click(const rt::Control& c) {
        QWidget* widget = window().widgetOf(c);
        ASSERT_NE(widget, nullptr) << c.name;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        demo::settle();
    }
    // The widget a click at the centre of the control would reach.
    QWidget* topmostAt(const rt::Control& c) {
        QPoint at(c.left / 15 + c.width / 30, c.top / 15 + c.height / 30);
        return window().childAt(at);
    }
    rtqt::FormWindow& window() { return *renderer_.windowOf(trainer_); }
};

bool within(QWidget* widget, QWidget* ancestor) {
    for (; widget; widget = widget->parentWidget()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

TEST_F(RenderedSheet, TheSheetStandsInFrontOfTheButtonsAndTheBoard) {
    click(trainer_.Befehl14);
    ASSERT_EQ(trainer_.Liste5.listCount(), 37);
    QWidget* panel = window().widgetOf(trainer_.Bild3);
    auto* list = qobject_cast<QListWidget*>(window().widgetOf(trainer_.Liste5));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(list, nullptr);
    for (const rt::Control* covered : std::initializer_list<const rt::Control*>{
             &trainer_.Befehl1, &trainer_.Befehl12, &trainer_.Befehl14}) {
        EXPECT_TRUE(within(topmostAt(*covered), panel)) << covered->name;
    }
    for (const rt::Control* covered : std::initializer_list<const rt::Control*>{
             &trainer_.Bezeichnung13, &trainer_.Befehl2, &trainer_.Bezeichnung28}) {
        EXPECT_TRUE(within(topmostAt(*covered), list)) << covered->name;
    }
    EXPECT_EQ(list->count(), 37);
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0x00));
    EXPECT_TRUE(QFontInfo(list->font()).fixedPitch()) << "the columns line up";

    click(trainer_.Befehl16);  // "Abbruch"
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(window().childAt(QPoint(trainer_.Befehl12.left / 15 + 20, 20)),
              window().widgetOf(trainer_.Befehl12));
}

TEST_F(RenderedSheet, InfoShowsTheWindowAndItsCloseBoxForgetsTheSwitch) {
    click(trainer_.Befehl12);
    ASSERT_TRUE(trainer_.ZOBLABEL.exists());
    info::ZOBLABEL& info = trainer_.ZOBLABEL.get();
    rtqt::FormWindow* shown = renderer_.windowOf(info);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(shown->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(shown->windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* box = qobject_cast<QCheckBox*>(shown->widgetOf(info.Kontroll1));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    // White on the panel's blue, so that the caption can be read.
    const QImage look = box->grab().toImage();
    EXPECT_EQ(QColor(look.pixel(look.width() - 3, look.height() / 2)), QColor(0x80, 0x80, 0xFF));
    EXPECT_TRUE(shown->widgetOf(info.Bezeichnung5)->font().underline());

    box->click();  // the user unticks the switch
    demo::settle();
    EXPECT_EQ(info.Kontroll1.value, 0);
    QTest::mouseClick(shown->widgetOf(info.Bild1), Qt::LeftButton);  // the cross
    demo::settle();
    EXPECT_FALSE(shown->isVisible());
    EXPECT_TRUE(trainer_.ZOBLABEL.exists());
    EXPECT_EQ(trainer_.ZOBLABEL->Kontroll1.value, 0) << "hidden, the switch keeps its value";

    click(trainer_.Befehl12);
    ASSERT_TRUE(renderer_.windowOf(trainer_.ZOBLABEL.get())->close());  // the title bar's close box
    demo::settle();
    EXPECT_FALSE(trainer_.ZOBLABEL.exists());
    EXPECT_EQ(trainer_.ZOBLABEL->Kontroll1.value, 1) << "made anew, ticked";
}

}  // namespace
