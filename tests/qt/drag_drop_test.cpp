// Digit buttons drag the program's own MIME data; drops land on the topmost
// control under the mouse and raise its handler after the drag has ended.
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QUrl>
#include <QWindow>

#include "rendered_demo.h"
#include "runtime/qt/control_mime.h"
#include "runtime/qt/control_widgets.h"

namespace {

// A payload is accepted only when this run made it with makeControlMimeData. Hand-written data in
// the program's own format, plain text, file URLs, a bare control name and null all give nullopt.
TEST(ControlMimeData, NamesTheSourceControlForThisRunOnly) {
    const rtqt::ControlRef digit{"Form2", "Befehl5"};
    auto data = rtqt::makeControlMimeData(digit);
    EXPECT_TRUE(data->hasFormat(rtqt::kControlMimeType));
    EXPECT_FALSE(data->hasText()) << "nothing another program could take for text";
    EXPECT_EQ(rtqt::controlRefOf(data.get()), digit);

    QMimeData secondCopy;  // the same program started twice
    secondCopy.setData(rtqt::kControlMimeType, "1\nForm2\nBefehl5");
    QMimeData text;
    text.setText("7");
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile("/tmp/7.txt")});
    QMimeData broken;
    broken.setData(rtqt::kControlMimeType, "Befehl5");
    for (const QMimeData* other : {&secondCopy, &text, &file, &broken}) {
        EXPECT_EQ(rtqt::controlRefOf(other), std::nullopt)
            << other->formats().join(',').toStdString();
    }
    EXPECT_EQ(rtqt::controlRefOf(nullptr), std::nullopt);
}

class DragAndDrop : public ::testing::Test {
  protected:
    // Each test starts from the form on screen and an empty journal, so the journal holds only the
    // handler calls the test itself causes.
    void SetUp() override {
        ui->windows.show(ui->form);
        ui->form.journal.clear();
    }

    // Enter, move and drop at a point of the window, as the window system
    // delivers them; true when the drop was taken.
    bool dropAt(QPoint at, const QMimeData& data) {
        // Events go to the QWindow rather than to a widget, so Qt's own routing picks the widget
        // under the point, as with a real drag.
        QWindow* window = ui->window().windowHandle();
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        return drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
    }
    std::unique_ptr<QMimeData> digitData() {
        // The cast relies on the demo rendering form.digit as a command button; dragData builds
        // the payload that button would start a drag with.
        auto* button = static_cast<rtqt::CommandButtonWidget*>(ui->widget(ui->form.digit));
        return button->dragData();
    }

    // A point inside the cell. The marker picture box also covers it until a test moves the marker
    // away.
    const QPoint cellCentre{56, 56};
    std::unique_ptr<demo::Rendered> ui = std::make_unique<demo::Rendered>();
};

TEST_F(DragAndDrop, ADigitButtonCarriesItselfAsTheSource) {
    EXPECT_EQ(rtqt::controlRefOf(digitData().get()), (rtqt::ControlRef{"Demo", "digit"}));
}

TEST_F(DragAndDrop, ADropRaisesTheHandlerWithTheSourceAfterTheDragHasEnded) {
    // Moving the marker far to the right uncovers the cell, so the cell is the topmost control at
    // cellCentre.
    ui->renderer.dispatch([this] { ui->form.marker.left = 6000; });
    EXPECT_TRUE(dropAt(cellCentre, *digitData()));
    EXPECT_TRUE(ui->form.journal.empty()) << "not inside the drop event";
    // settle runs the queued call that delivers the drop to the handler.
    demo::settle();
    EXPECT_EQ(ui->form.journal, (std::vector<std::string>{"drop:cell<-digit"}));
}

TEST_F(DragAndDrop, ADropOnACoveredLabelReachesThePictureBoxInFront) {
    // With the marker left in place, the drop goes to it, not to the label beneath.
    EXPECT_TRUE(dropAt(cellCentre, *digitData()));
    demo::settle();
    EXPECT_EQ(ui->form.journal, (std::vector<std::string>{"drop:marker<-digit"}));
}

TEST_F(DragAndDrop, DropsFromOtherProgramsAreIgnored) {
    ui->renderer.dispatch([this] { ui->form.marker.left = 6000; });
    QMimeData text;
    text.setText("7");
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile("/tmp/7.txt")});
    QMimeData image;
    image.setData("image/png", QByteArray(8, '\0'));
    // None of these payloads has the program's own format, so no control takes them and no handler
    // is queued.
    for (const QMimeData* foreign : {&text, &file, &image}) {
        EXPECT_FALSE(dropAt(cellCentre, *foreign)) << foreign->formats().join(',').toStdString();
    }
    demo::settle();
    EXPECT_TRUE(ui->form.journal.empty());
}

TEST_F(DragAndDrop, ADropOnAControlWithoutHandlerDoesNothingEvenInsideOneWithAHandler) {
    // The box gets a handler, but drops on its child label or on other controls without one are
    // refused rather than passed up to the box.
    ui->form.box.onDragDrop = [this](const rt::Control& s) {
        ui->form.journal.push_back("drop:box<-" + s.name);
    };
    EXPECT_FALSE(dropAt(QPoint(100, 56), *digitData())) << "the plain label";
    EXPECT_FALSE(dropAt(QPoint(130, 115), *digitData())) << "the label inside the box";
    EXPECT_FALSE(dropAt(QPoint(5, 40), *digitData())) << "the window itself";
    demo::settle();
    EXPECT_TRUE(ui->form.journal.empty());
    // Only a point on the box itself, beside its label, reaches its handler.
    EXPECT_TRUE(dropAt(QPoint(170, 130), *digitData())) << "the box beside its label";
    demo::settle();
    EXPECT_EQ(ui->form.journal, (std::vector<std::string>{"drop:box<-digit"}));
}

}  // namespace
