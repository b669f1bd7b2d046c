// A wrong key held down on a selected cell, typed through the X server on a German
// keyboard layout: it brings one error box; the first click on its "OK" answers it
// and counts one error, and the key's repeats, still coming as the box closes and
// the finger leaves the key, bring no box after it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "qt/event_loop.h"
#include "qt/rendered_trainer.h"

namespace {

// Real input, as a keyboard and a mouse give it to the X server.
void xdotool(const QStringList& arguments) {
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(run.waitForFinished(10000)) << "xdotool " << arguments.join(' ').toStdString();
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
}

// The same, sent while the program goes on handling what comes, as it does when a
// person types.
void xdotoolMeanwhile(const QStringList& arguments) {
    auto* run = new QProcess(qApp);
    QObject::connect(run, &QProcess::finished, run, &QObject::deleteLater);
    run->start(QStringLiteral("xdotool"), arguments);
}

void clickAt(QPoint global) {
    xdotool({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
}

// Runs the event loop until done() holds, asked whenever check() is called; false
// when the limit, far beyond any machine's slowness, passes first. Unlike
// QTest::qWaitFor it never sleeps between turns, so every event is handled the
// moment it comes, as the program's own loop handles it: a repeat's press that
// has not yet come when its release is handled is what this test is about.
bool runUntil(const std::function<bool()>& done, std::function<void()>& check) {
    QEventLoop loop;
    check = [&] {
        if (done())
            loop.exit(0);
    };
    QTimer::singleShot(30000, &loop, [&loop] { loop.exit(1); });
    const bool reached = loop.exec() == 0;
    check = [] {};
    return reached;
}

// Tells of every event of one type a window gets, as it comes.
class Arrivals : public QObject {
  public:
    Arrivals(QWindow* window, QEvent::Type type, std::function<void()> came)
        : type_(type), came_(std::move(came)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_)
            came_();
        return false;
    }

  private:
    QEvent::Type type_;
    std::function<void()> came_;
};

// Counts the key presses a window gets and tells of each as it comes.
class Presses : public Arrivals {
  public:
    Presses(QWindow* window, const std::function<void(int)>& seen)
        : Arrivals(window, QEvent::KeyPress, [this, seen] { seen(++count_); }) {}

  private:
    int count_ = 0;
};

// Tells of every message box as it is shown and as it goes.
class Boxes : public QObject {
  public:
    Boxes(std::function<void(QMessageBox&)> shown, std::function<void()> gone)
        : shown_(std::move(shown)), gone_(std::move(gone)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show)
            shown_(*box);
        if (box && event->type() == QEvent::Hide)
            gone_();
        return false;
    }

  private:
    std::function<void(QMessageBox&)> shown_;
    std::function<void()> gone_;
};

struct HeldKey {
    const char* name;
    // What xdotool presses: a key sym, or the number of the key itself.
    const char* key;
};

class HeldKeyOnACell : public demo::RenderedTrainerTest,
                       public ::testing::WithParamInterface<HeldKey> {
  protected:
    HeldKeyOnACell() : RenderedTrainerTest(demo::Boxes::Real) {}

    static void SetUpTestSuite() {
        QProcess layout;
        layout.start(QStringLiteral("setxkbmap"), {QStringLiteral("de")});
        ASSERT_TRUE(layout.waitForFinished(10000));
        ASSERT_EQ(layout.exitCode(), 0) << layout.readAllStandardError().toStdString();
    }

    void SetUp() override {
        // 532 - 174 = 358: the ones cell of the difference expects an 8.
        fakes::queueSubtraction(fakes_.random, 532, 174);
        rendered_.start();
        QWindow* trainer = windowOf(trainer_).windowHandle();
        ASSERT_TRUE(demo::waitFor([trainer] { return QGuiApplication::focusWindow() == trainer; }))
            << "the trainer never got the keyboard";
        QWidget* ones = renderer_.widgetOf(trainer_.Bezeichnung13);
        ASSERT_NE(ones, nullptr);
        clickAt(ones->mapToGlobal(ones->rect().center()));
        ASSERT_TRUE(demo::waitFor([this] { return trainer_.tastenzahl == "8"; }))
            << "the click did not select the cell";
    }
};

TEST_P(HeldKeyOnACell, BringsOneBoxWhoseFirstClickCounts) {
    const QString key = QString::fromLatin1(GetParam().key);
    QWindow* trainer = windowOf(trainer_).windowHandle();
    const QPoint inTrainer = trainer->geometry().center();
    std::function<void()> check = [] {};
    int boxes = 0;
    std::unique_ptr<Presses> inBox;
    Boxes shown(
        [&](QMessageBox& box) {
            QAbstractButton* ok = box.buttons().constFirst();
            if (++boxes > 1) {
                // Answered at once, so that the test goes on to report it.
                QMetaObject::invokeMethod(
                    ok, [ok] { ok->click(); }, Qt::QueuedConnection);
                return;
            }
            // While the key repeats in the box, the mouse goes to "OK" and clicks it,
            // and the finger leaves the key; then the mouse moves on to the trainer,
            // which learns so only after every key event before it.
            inBox = std::make_unique<Presses>(box.windowHandle(), [=](int presses) {
                const QPoint at = ok->mapToGlobal(ok->rect().center());
                if (presses == 1)
                    xdotoolMeanwhile(
                        {"mousemove", QString::number(at.x()), QString::number(at.y())});
                if (presses == 12)
                    xdotoolMeanwhile({"click", "1", "keyup", key, "mousemove",
                                      QString::number(inTrainer.x()),
                                      QString::number(inTrainer.y())});
            });
        },
        [&] { check(); });
    bool mouseCame = false;
    Arrivals mouse(trainer, QEvent::Enter, [&] {
        mouseCame = true;
        check();
    });

    // Every time the key goes down and comes up again, a new chance for one of its
    // repeats to be taken for a new key.
    constexpr int kTimes = 10;
    for (int time = 1; time <= kTimes; ++time) {
        boxes = 0;
        mouseCame = false;
        xdotool({"mousemove", "0", "0"});
        xdotool({"keydown", key});
        const bool done = runUntil(
            [&] { return mouseCame && QApplication::activeModalWidget() == nullptr; }, check);
        ASSERT_TRUE(done) << "time " << time << ": boxes " << boxes;
        EXPECT_EQ(boxes, 1) << "time " << time;
        EXPECT_EQ(trainer_.Bezeichnung15, std::to_string(time));
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyOnACell,
                         ::testing::Values(HeldKey{"Seven", "7"},
                                           // The key left of "1": "^", a dead key there.
                                           HeldKey{"DeadCircumflex", "49"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
