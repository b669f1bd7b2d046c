/*
 * Implements the widgets that stand for controls, and the two helpers every drop target uses to
 * answer a drag. A drag whose data carries no control reference is ignored, so it can go
 * elsewhere. One that does carry a reference is always accepted, and is shown as a move or as
 * refused depending on whether the target takes drops. Labels, pictures, shapes and lines paint
 * their own frame, fill or border over or instead of Qt's drawing. Setters store the look and call
 * update(), so the new look appears at the next paint.
 */
#include "runtime/qt/control_widgets.h"

#include <QDrag>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace rtqt {

void answerControlDrag(QDragMoveEvent* event, bool takesDrops) {
    if (!controlRefOf(event->mimeData())) {
        event->ignore();
        return;
    }
    if (takesDrops) {
        event->setDropAction(Qt::MoveAction);
    } else {
        // Taken, so that it does not fall through to the control behind, but
        // shown as refused.
        event->setDropAction(Qt::IgnoreAction);
    }
    event->accept();
}

// Returns the source only when the drop is both ours and taken; a refused drop is still accepted,
// so no control behind it sees it.
std::optional<ControlRef> acceptControlDrop(QDropEvent* event, bool takesDrops) {
    auto source = controlRefOf(event->mimeData());
    if (!source) {
        event->ignore();
        return std::nullopt;
    }
    event->setDropAction(takesDrops ? Qt::MoveAction : Qt::IgnoreAction);
    event->accept();
    if (!takesDrops)
        return std::nullopt;
    return source;
}

LabelWidget::LabelWidget(QWidget* parent) : Clickable<QLabel>(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAutoFillBackground(true);
    setAcceptDrops(true);
}

void LabelWidget::setFramed(bool framed) {
    framed_ = framed;
    // The one-pixel margin keeps the wrapped text clear of the frame that paintEvent draws.
    setContentsMargins(framed ? QMargins(1, 1, 1, 1) : QMargins());
    update();
}

void LabelWidget::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!framed_)
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    // Shrinking by one on the right and bottom keeps the outline inside the widget: a 100x20 label
    // gets its frame from 0,0 to 99,19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : Clickable<QWidget>(parent) {
    // Opaque paint holds because paintEvent fills the whole rect first, so Qt need not clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
}

void PictureBoxWidget::setBackColour(const QColor& colour) {
    back_ = colour;
    update();
}

void PictureBoxWidget::setIcon(const QPixmap& icon) {
    icon_ = icon;
    update();
}

void PictureBoxWidget::setFramed(bool framed) {
    framed_ = framed;
    update();
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (!icon_.isNull())
        painter.drawPixmap(0, 0, icon_);
    if (framed_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // A picture that is a tab stop (the catching game's arrows) shows that it
    // has the keyboard; its image would hide any frame the style draws.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // Inset by one pixel so that the two-pixel pen, centred on the edge, lies wholly inside
        // the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setLook(const QColor& fill, const QColor& border, bool filled, int width) {
    fill_ = fill;
    border_ = border;
    filled_ = filled;
    // Widths below 1 become 1, so a zero or negative border still draws one ring.
    width_ = std::max(1, width);
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (filled_)
        painter.fillRect(rect(), fill_);
    // Each pass draws one ring a pixel further in: width 3 draws rings at insets 0, 1 and 2.
    for (int i = 0; i < width_; ++i) {
        painter.setPen(border_);
        painter.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
    }
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setLine(const QRect& bounds, QPoint from, QPoint to, int width,
                         const QColor& colour) {
    from_ = from;
    to_ = to;
    width_ = std::max(1, width);
    colour_ = colour;
    // Geometry is set together with the points so that pos(), used by paintEvent to translate,
    // matches them.
    setGeometry(bounds);
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Square ends, so that the four lines of a frame meet in closed corners.
    painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::SquareCap));
    // Shifting by the widget's position maps parent pixels into its own: for a widget at 10,20,
    // the point 15,25 is drawn at 5,5.
    painter.translate(-pos());
    painter.drawLine(from_, to_);
}

CommandButtonWidget::CommandButtonWidget(QWidget* parent) : DropTarget<QPushButton>(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setAcceptDrops(true);
}

void CommandButtonWidget::setDragOnPress(bool on) {
    dragOnPress_ = on;
    if (on) {
        setCursor(Qt::SizeAllCursor);
    } else {
        unsetCursor();
    }
}

void CommandButtonWidget::mousePressEvent(QMouseEvent* event) {
    if (!dragOnPress_) {
        QPushButton::mousePressEvent(event);
        return;
    }
    // Every press is taken, so QPushButton never arms a click; only the left button starts a drag.
    event->accept();
    if (event->button() == Qt::LeftButton)
        startDrag(event->position().toPoint());
}

void CommandButtonWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!dragOnPress_) {
        QPushButton::mouseDoubleClickEvent(event);
        return;
    }
    // A double click counts as a fresh press, so a quick second press drags too.
    mousePressEvent(event);
}

void CommandButtonWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!dragOnPress_) {
        QPushButton::mouseMoveEvent(event);
        return;
    }
    // Moves and releases are swallowed as well, so no click can follow the drag.
    event->accept();
}

void CommandButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragOnPress_) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    event->accept();
}

void CommandButtonWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Auto-repeats are skipped, so holding Enter clicks once.
    if (enter && !dragOnPress_ && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    // The arrow keys belong to the window (they steer the catching game's cross);
    // they do not move the focus on from a button.
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                       event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (arrow) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButtonWidget::startDrag(QPoint hotSpot) {
    // With no callback, or a null result, there is nothing to drag and the button is never set
    // down.
    std::unique_ptr<QMimeData> data = dragData ? dragData() : nullptr;
    if (!data)
        return;
    QPointer<CommandButtonWidget> self(this);
    // Set down before grab() so that the drag image shows the button pressed.
    setDown(true);
    auto* drag = new QDrag(this);
    // The drag takes the data over, hence release().
    drag->setMimeData(data.release());
    drag->setPixmap(grab());
    drag->setHotSpot(hotSpot);
    // The button may be deleted inside exec's nested loop; the QPointer notices before setDown is
    // called again.
    drag->exec(Qt::MoveAction);
    // The nested drag loop swallows the release, so the button would stay down.
    if (self)
        self->setDown(false);
}

}  // namespace rtqt
