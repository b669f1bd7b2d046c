// The sheets printed through a real CUPS queue (cups-pdf, set to US Letter) and
// read back from the PDF files it writes. Run by private_cups.sh, which starts the
// scheduler and names the queue and its output folder.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "qt/pdf_reading.h"
#include "runtime/qt/qt_printer.h"
#include "sheets/sheet_text.h"
#include "trainer/trainer_window.h"

namespace {

using rt::Answer;

std::string queue() {
    return qEnvironmentVariable("MINUS_CUPS_QUEUE").toStdString();
}

struct Job {
    int id = 0;
    std::string title;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

std::vector<Job> jobsOfTheQueue() {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue().c_str(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<Job> result;
    for (int i = 0; i < count; ++i)
        result.push_back({jobs[i].id, jobs[i].title ? jobs[i].title : "", jobs[i].state});
    cupsFreeJobs(count, jobs);
    return result;
}

int newestJob() {
    int newest = 0;
    for (const Job& job : jobsOfTheQueue()) newest = std::max(newest, job.id);
    return newest;
}

// The scheduler tells no one when a job ends: the test waits until its state
// says so, or gives up far beyond any machine's slowness.
Job endedJob(int id) {
    Job ended{id, {}, IPP_JSTATE_PENDING};
    (void)QTest::qWaitFor(
        [&] {
            for (const Job& job : jobsOfTheQueue()) {
                if (job.id == id && job.state >= IPP_JSTATE_STOPPED) {
                    ended = job;
                    return true;
                }
            }
            return false;
        },
        60000);
    return ended;
}

// The file cups-pdf wrote for the job: its name ends in the job's number.
QString pdfOfJob(int id) {
    const QDir out(qEnvironmentVariable("MINUS_CUPS_OUTPUT"));
    const QStringList found = out.entryList({QStringLiteral("*-job_%1.pdf").arg(id)}, QDir::Files);
    return found.size() == 1 ? out.filePath(found.first()) : QString();
}

int runTool(const QString& tool) {
    return QProcess::execute(tool, {QString::fromStdString(queue())});
}

bool claimsPrinting(const fakes::FakeDialogs& dialogs) {
    return std::any_of(dialogs.boxes.begin(), dialogs.boxes.end(), [](const rt::MessageBox& box) {
        return box.prompt.find("wird gedruckt") != std::string::npos;
    });
}

// The trainer window with the real printer; the dialogs answer from a script.
class ThroughCups : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(queue().empty()) << "run by private_cups.sh";
        form.ZOBLABEL->Kontroll1.value = 0;  // printing not locked
        form.Befehl14_Click();               // "Blatt"
        ASSERT_EQ(form.Liste5.listCount(), sheets::kZeilenProBlatt);
    }
    // "Aufgaben drucken" or "Lösungen drucken", Yes to the question; the job made.
    Job print(bool solutions) {
        const int before = newestJob();
        f.dialogs.answers.push_back(Answer::Yes);
        solutions ? form.Befehl18_Click() : form.Befehl17_Click();
        const int id = newestJob();
        return id > before ? endedJob(id) : Job{};
    }

    fakes::Fakes f;
    rtqt::QtPrinter printer;
    rt::Services services{f.dialogs, printer, f.clipboard, f.random, f.clock, f.windows};
    trainer::Form2 form{services};
};

TEST_F(ThroughCups, AJobTheQueueRefusesIsAnsweredAsNotPrintedWithTheFileOffered) {
    ASSERT_EQ(runTool("cupsreject"), 0);
    const std::size_t jobsBefore = jobsOfTheQueue().size();
    f.dialogs.answers = {Answer::Yes, Answer::No};  // print; no file instead
    form.Befehl18_Click();
    ASSERT_EQ(runTool("cupsaccept"), 0);

    EXPECT_FALSE(claimsPrinting(f.dialogs));
    ASSERT_EQ(f.dialogs.boxes.size(), 2u);
    EXPECT_NE(f.dialogs.boxes[1].prompt.find("nicht gedruckt"), std::string::npos);
    EXPECT_NE(f.dialogs.boxes[1].prompt.find("PDF-Datei"), std::string::npos);
    EXPECT_EQ(jobsOfTheQueue().size(), jobsBefore) << "nothing was queued";
}

TEST_F(ThroughCups, ASchedulerThatDoesNotAnswerIsAnsweredAsNotPrinted) {
    cupsSetServer("/nonexistent/cups.sock");
    f.dialogs.answers = {Answer::Yes, Answer::No};
    form.Befehl17_Click();
    cupsSetServer(nullptr);  // back to the test's scheduler

    EXPECT_FALSE(claimsPrinting(f.dialogs));
    ASSERT_EQ(f.dialogs.boxes.size(), 2u);
    EXPECT_NE(f.dialogs.boxes[1].prompt.find("nicht gedruckt"), std::string::npos);
}

// The lines that hold any text, without their trailing spaces: what a printed
// page shows of them.
std::vector<std::string> shownLines(const std::vector<std::string>& lines) {
    std::vector<std::string> shown;
    for (const std::string& line : lines) {
        const std::size_t end = line.find_last_not_of(' ');
        if (end != std::string::npos)
            shown.push_back(line.substr(0, end + 1));
    }
    return shown;
}

std::vector<std::string> printedLines(const std::string& heading,
                                      const std::vector<std::string>& lines) {
    std::vector<std::string> page{"", heading, "", ""};
    page.insert(page.end(), lines.begin(), lines.end());
    return page;
}

TEST_F(ThroughCups, TheSheetsComeOutOnTheQueuesPaperUnderTheirNamesWithEveryLineInPlace) {
    const Job exercises = print(false);
    const Job solutions = print(true);
    EXPECT_TRUE(claimsPrinting(f.dialogs));

    // The same page with a dot on every blank line: where each line belongs.
    std::vector<std::string> dotted =
        printedLines("Minuskolonne (Lösungsblatt)", form.Liste5.lines);
    for (std::string& line : dotted) {
        if (QString::fromStdString(line).trimmed().isEmpty())
            line = ".";
    }
    const int before = newestJob();
    printer.setJobName("Minuskolonne – Vergleich");
    printer.setFont("Courier New", 18);
    for (const std::string& line : dotted) printer.printLine(line);
    ASSERT_TRUE(printer.endDoc());
    const Job reference = endedJob(newestJob());
    ASSERT_GT(reference.id, before);

    const std::vector<std::pair<Job, std::vector<std::string>>> sheets{
        {exercises,
         printedLines("Minuskolonne (Rechenblatt)", sheets::aufgabenblatt(form.Liste5.lines))},
        {solutions, printedLines("Minuskolonne (Lösungsblatt)", form.Liste5.lines)},
        {reference, dotted}};
    EXPECT_EQ(exercises.title, "Minuskolonne – Rechenblatt");
    EXPECT_EQ(solutions.title, "Minuskolonne – Lösungsblatt");

    std::vector<pdf_reading::Pages> read;
    for (const auto& [job, lines] : sheets) {
        ASSERT_EQ(job.state, IPP_JSTATE_COMPLETED) << job.title;
        const QString pdf = pdfOfJob(job.id);
        ASSERT_FALSE(pdf.isEmpty()) << "no PDF for job " << job.id;
        read.push_back(pdf_reading::pages(pdf));
        const pdf_reading::Pages& pages = read.back();
        ASSERT_FALSE(pages.sizes.empty());
        for (const QSizeF& size : pages.sizes) {
            EXPECT_NEAR(size.width(), 612, 1) << "US Letter: " << job.title;
            EXPECT_NEAR(size.height(), 792, 1) << "US Letter: " << job.title;
        }
        // The printed text, its spacing kept, is the sheet.
        std::vector<std::string> rows;
        for (const pdf_reading::Row& row : pages.rows) rows.push_back(row.columns);
        EXPECT_EQ(rows, shownLines(lines)) << job.title;
    }

    // Every line with text stands on the page and at the height where the dotted
    // page has it: no blank line lost its room at the page end.
    const pdf_reading::Pages& dots = read[2];
    ASSERT_GT(dots.sizes.size(), 1u) << "the sheet is longer than a Letter page";
    for (std::size_t sheet = 0; sheet < 2; ++sheet) {
        std::size_t row = 0;
        const std::vector<std::string>& lines = sheets[sheet].second;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            if (QString::fromStdString(lines[line]).trimmed().isEmpty())
                continue;
            ASSERT_LT(row, read[sheet].rows.size());
            const pdf_reading::Row& at = read[sheet].rows[row++];
            EXPECT_EQ(at.page, dots.rows[line].page)
                << sheets[sheet].first.title << " line " << line;
            EXPECT_NEAR(at.top, dots.rows[line].top, 0.5)
                << sheets[sheet].first.title << " line " << line;
        }
    }
}

}  // namespace
