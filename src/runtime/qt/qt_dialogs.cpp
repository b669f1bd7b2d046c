/*
 * Makes the Qt message box, input box and save dialog behind the host's modal calls. Each
 * QtDialogs method returns a fixed answer at once while the program is ending. Otherwise it holds
 * a FormHost::ModalScope while the dialog runs in its own event loop under the renderer's dialog
 * parent. Message box buttons carry their index in a property, and answerOf reads it back to map
 * the click to an rt::Answer.
 */
#include "runtime/qt/qt_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include "runtime/qt/form_renderer.h"
#include "runtime/qt/own_look.h"
#include "runtime/qt/qt_conversions.h"
#include "runtime/qt/quit_on_signals.h"
#include "runtime/view/dialog_rules.h"

namespace rtqt {

namespace {

// rt::Icon::None, and any value not listed, gives no icon.
QMessageBox::Icon iconOf(rt::Icon icon) {
    switch (icon) {
        case rt::Icon::Critical:
            return QMessageBox::Critical;
        case rt::Icon::Question:
            return QMessageBox::Question;
        case rt::Icon::Exclamation:
            return QMessageBox::Warning;
        case rt::Icon::Information:
            return QMessageBox::Information;
        case rt::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Ok gets AcceptRole, like any value not listed.
QMessageBox::ButtonRole roleOf(rt::Answer answer) {
    switch (answer) {
        case rt::Answer::Yes:
            return QMessageBox::YesRole;
        case rt::Answer::No:
            return QMessageBox::NoRole;
        case rt::Answer::Ok:
            break;
    }
    return QMessageBox::AcceptRole;
}

// Which of the box's buttons a shown button is.
constexpr char kAnswerIndex[] = "minusAnswerIndex";

}  // namespace

// Buttons are added in the order rt::buttonsOf gives, each tagged with its index, so the answer is
// found by index and not by Qt's role. The caller owns the box even when it has a parent.
std::unique_ptr<QMessageBox> makeMessageBox(const rt::MessageBox& box, QWidget* parent) {
    auto shown = std::make_unique<QMessageBox>(parent);
    giveOwnPalette(*shown);
    shown->setWindowTitle(toQString(box.title));
    shown->setTextFormat(Qt::PlainText);
    shown->setText(withLineBreaks(box.prompt));
    shown->setIcon(iconOf(box.icon));
    // Read out as a whole when the box opens: its title, then its text.
    shown->setAccessibleName(toQString(box.title));
    shown->setAccessibleDescription(withLineBreaks(box.prompt).trimmed());
    const rt::BoxButtons buttons = rt::buttonsOf(box);
    for (int i = 0; i < static_cast<int>(buttons.buttons.size()); ++i) {
        const rt::BoxButton& b = buttons.buttons[i];
        QPushButton* button = shown->addButton(toQString(b.label), roleOf(b.answer));
        button->setProperty(kAnswerIndex, i);
        if (i == buttons.defaultIndex)
            shown->setDefaultButton(button);
        if (i == buttons.escapeIndex)
            shown->setEscapeButton(button);
    }
    return shown;
}

// Below the window when the screen has room there, by the rule every renderer
// shares.
std::optional<QPoint> placeBelow(const QRect& window, const QSize& box, const QRect& screen) {
    // Converts to rt::Rect and back. Null when the shared rule finds no room, and the caller then
    // leaves the placement to Qt.
    const auto at = rt::placeBelow(
        rt::Rect{window.x(), window.y(), window.width(), window.height()}, box.width(),
        box.height(), rt::Rect{screen.x(), screen.y(), screen.width(), screen.height()});
    if (!at)
        return std::nullopt;
    return QPoint(at->x, at->y);
}

// Starts in the documents folder, or the home folder when that is empty or missing. A default
// suffix is taken from the proposed name only when a file type is given: with "notes.txt", a typed
// name with no suffix gets ".txt".
std::unique_ptr<QFileDialog> makeSaveDialog(const std::string& title,
                                            const std::string& proposedName,
                                            const std::string& fileType, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, toQString(title));
    giveOwnPalette(*dialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog, so that the German labels below are the ones shown.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    dialog->setDirectory(folder);
    dialog->selectFile(QDir(folder).filePath(toQString(proposedName)));
    if (!fileType.empty()) {
        dialog->setNameFilter(toQString(fileType));
        const QString suffix = QFileInfo(toQString(proposedName)).suffix();
        if (!suffix.isEmpty())
            dialog->setDefaultSuffix(suffix);
    }
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Speichern in:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    dialog->setLabelText(QFileDialog::Reject, QString::fromUtf8(rt::kCancelLabel));
    return dialog;
}

// clickedButton is null when the box closed with no button, and an index is missing on buttons
// added elsewhere. rt::answerOf then decides from an empty choice.
rt::Answer answerOf(QMessageBox& shown, const rt::MessageBox& box) {
    std::optional<int> chosen;
    if (QAbstractButton* clicked = shown.clickedButton()) {
        const QVariant index = clicked->property(kAnswerIndex);
        if (index.isValid())
            chosen = index.toInt();
    }
    return rt::answerOf(box, chosen);
}

// While ending, an OK-only box answers Ok and any other box answers No, without being shown.
rt::Answer QtDialogs::msgBox(const rt::MessageBox& box) {
    // The program is ending: a box would only flash up, or hold the end up.
    if (programEnding())
        return box.buttons == rt::Buttons::Ok ? rt::Answer::Ok : rt::Answer::No;
    const rt::FormHost::ModalScope modal(renderer_.host());
    QWidget* parent = renderer_.dialogParent();
    auto shown = makeMessageBox(box, parent);
    // frameGeometry is used, so the box goes below the whole framed window and not just its client
    // area.
    if (parent && parent->screen()) {
        const auto at = placeBelow(parent->frameGeometry(), shown->sizeHint(),
                                   parent->screen()->availableGeometry());
        if (at)
            shown->move(*at);
    }
    // Runs a nested event loop. The modal scope lasts until the answer is returned.
    shown->exec();
    return answerOf(*shown, box);
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& preset) {
    if (programEnding())
        return "";
    const rt::FormHost::ModalScope modal(renderer_.host());
    QInputDialog dialog(renderer_.dialogParent());
    giveOwnPalette(dialog);
    dialog.setWindowTitle(toQString(title));
    dialog.setLabelText(withLineBreaks(prompt));
    // Read out with its question, as a message box is with its text.
    dialog.setAccessibleName(toQString(title));
    dialog.setAccessibleDescription(withLineBreaks(prompt).trimmed());
    dialog.setTextValue(toQString(preset));
    dialog.setOkButtonText(QString::fromUtf8(rt::kOkLabel));
    dialog.setCancelButtonText(QString::fromUtf8(rt::kCancelLabel));
    // Cancel and the ending case both return an empty string, the same as an empty entry.
    if (dialog.exec() != QDialog::Accepted)
        return "";
    return toStdString(dialog.textValue());
}

std::string QtDialogs::saveFileName(const std::string& title, const std::string& proposedName,
                                    const std::string& fileType) {
    if (programEnding())
        return "";
    const rt::FormHost::ModalScope modal(renderer_.host());
    auto dialog = makeSaveDialog(title, proposedName, fileType, renderer_.dialogParent());
    // Cancel, or no file chosen, gives an empty string. Otherwise the first selected path is
    // returned.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return "";
    return toStdString(dialog->selectedFiles().constFirst());
}

}  // namespace rtqt
