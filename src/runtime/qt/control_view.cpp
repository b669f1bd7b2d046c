/*
 * Keeps one control of the program in step with a Qt widget, or with a QTimer for a timer. read
 * turns the control's fields into a ControlLook in pixels. sync compares that look with applied_,
 * the last one put on screen, and apply calls only the setters whose fields differ. make builds
 * the widget only once the control is in sight and its window offers a parent; after that it is
 * hidden, not removed. Input from the widget writes back into the control where it carries a
 * value, and dispatches the program's handlers through the renderer only while live reports the
 * window not retired.
 */
#include "runtime/qt/control_view.h"

#include <QApplication>
#include <QKeySequence>
#include <QSignalBlocker>

#include "runtime/keyboard.h"
#include "runtime/qt/control_widgets.h"
#include "runtime/qt/form_renderer.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/icons.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

namespace {

// Each of the four twip values is converted on its own, so the width is twipsToPixels(width), not
// the difference of two converted edges.
QRect pixelsOf(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// The font is copied part by part into the look so that apply can compare each part; fontOf puts
// the parts back together for toQFont.
void readFont(const rt::Font& font, ControlLook& look) {
    look.fontName = font.name;
    look.fontSize = font.size;
    look.bold = font.bold;
    look.italic = font.italic;
    look.underline = font.underline;
}

rt::Font fontOf(const ControlLook& look) {
    return rt::Font{look.fontName, look.fontSize, look.bold, look.italic, look.underline};
}

// Text always sits at the top; Left, and any value the switch does not list, gives left alignment.
Qt::Alignment alignmentOf(rt::Align align) {
    switch (align) {
        case rt::Align::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case rt::Align::Centre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case rt::Align::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// Both roles go into a copy of the widget's current palette, so its other roles stay as they were.
void setColours(QWidget* widget, QPalette::ColorRole backRole, rt::Colour back,
                QPalette::ColorRole foreRole, rt::Colour fore) {
    QPalette palette = widget->palette();
    palette.setColor(backRole, toQColor(back));
    palette.setColor(foreRole, toQColor(fore));
    widget->setPalette(palette);
}

// A screen reader reads the lines of a text as one sentence; a carriage return
// would be spoken as a sign or run two words together.
QString spokenText(const std::string& text) {
    QString spoken = toQString(text);
    // The pair is replaced first, so "a\r\nb" reads "a b" with one space, not two.
    spoken.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    spoken.replace(QLatin1Char('\r'), QLatin1Char(' '));
    spoken.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return spoken;
}

// The caption with its key underlined, as the desktop shows Alt keys.
QString captionWithKey(const std::string& caption, int accessKey) {
    const auto escaped = [](const std::string& text) {
        return toQString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
    };
    // Any & already in the caption is doubled so it shows as itself, and one & goes before the
    // key: caption "Save & Exit" with key 83 becomes "&Save && Exit".
    const auto place = rt::accessKeyPlace(caption, accessKey);
    if (!place)
        return escaped(caption);
    return escaped(caption.substr(0, *place)) + QLatin1Char('&') + escaped(caption.substr(*place));
}

}  // namespace

ControlView::ControlView(rt::Control& control, FormWindow& window, FormRenderer& renderer)
    : control_(control), window_(window), renderer_(renderer) {
    // A timer gets its QTimer at once, owned by the window; every other kind waits for sync to
    // build a widget.
    if (control_.kind == rt::Kind::Timer) {
        timer_ = new QTimer(&window_);
        QObject::connect(timer_, &QTimer::timeout, [this] { tick(); });
    }
}

ControlLook ControlView::read() const {
    ControlLook look;
    const rt::Control& c = control_;
    // Every kind starts from its twip rectangle in pixels; a line replaces it below with the
    // bounds of its end points.
    look.geometry = pixelsOf(c.left, c.top, c.width, c.height);
    look.enabled = c.enabled;
    look.description = c.description;
    switch (c.kind) {
        case rt::Kind::Label: {
            const auto& label = static_cast<const rt::Label&>(c);
            look.text = label.caption;
            look.fore = label.foreColor;
            look.back = label.backColor;
            readFont(label.font, look);
            look.align = label.alignment;
            look.framed = label.border;
            break;
        }
        case rt::Kind::CommandButton: {
            const auto& button = static_cast<const rt::CommandButton&>(c);
            look.text = button.caption;
            readFont(button.font, look);
            look.dragOnPress = button.dragOnPress;
            look.accessKey = button.accessKey;
            break;
        }
        case rt::Kind::PictureBox: {
            const auto& picture = static_cast<const rt::PictureBox&>(c);
            look.back = picture.backColor;
            look.icon = picture.icon;
            look.framed = picture.border;
            break;
        }
        case rt::Kind::ListBox: {
            const auto& list = static_cast<const rt::ListBox&>(c);
            look.lines = list.lines;
            look.fore = list.foreColor;
            look.back = list.backColor;
            readFont(list.font, look);
            break;
        }
        case rt::Kind::CheckBox: {
            const auto& check = static_cast<const rt::CheckBox&>(c);
            look.text = check.caption;
            // The check box's value is kept whole here; apply shows only 1 as ticked.
            look.value = check.value;
            look.fore = check.foreColor;
            look.back = check.backColor;
            readFont(check.font, look);
            break;
        }
        case rt::Kind::ScrollBar: {
            const auto& bar = static_cast<const rt::ScrollBar&>(c);
            look.value = bar.value;
            look.minimum = bar.min;
            look.maximum = bar.max;
            look.smallStep = bar.smallChange;
            look.largeStep = bar.largeChange;
            break;
        }
        case rt::Kind::Shape: {
            const auto& shape = static_cast<const rt::Shape&>(c);
            look.fill = shape.fillColor;
            look.border = shape.borderColor;
            look.filled = shape.filled;
            look.lineWidth = shape.borderWidth;
            break;
        }
        case rt::Kind::Line: {
            const auto& line = static_cast<const rt::Line&>(c);
            look.from = QPoint(twipsToPixels(line.x1), twipsToPixels(line.y1));
            look.to = QPoint(twipsToPixels(line.x2), twipsToPixels(line.y2));
            look.lineWidth = line.borderWidth;
            look.border = line.borderColor;
            // The line's own rectangle is replaced by the box around its end points and width, so
            // the sight test below uses where the line is drawn.
            look.geometry = LineWidget::boundsOf(look.from, look.to, line.borderWidth);
            break;
        }
        case rt::Kind::Timer: {
            const auto& timer = static_cast<const rt::Timer&>(c);
            // A timer ticks only when it is enabled and has a positive interval: enabled with
            // interval 0 gives ticking false.
            look.ticking = timer.enabled && timer.interval > 0;
            look.interval = timer.interval;
            // Timers return here, without the spoken name and sight test below, since they have no
            // widget.
            return look;
        }
    }
    // The spoken name is the control's own accessible name, else its text, else blankName: a
    // button captioned "OK" with no name is read as "OK".
    if (!c.accessibleName.empty())
        look.accessibleName = c.accessibleName;
    else if (!look.text.empty())
        look.accessibleName = look.text;
    else
        look.accessibleName = c.blankName;
    // Out of sight: hidden, or wholly outside its window or picture box.
    look.inSight = c.visible && look.geometry.intersects(window_.areaOf(c.container));
    return look;
}

void ControlView::sync() {
    // The look is read afresh on every call; applied_ is the only thing kept between syncs.
    const ControlLook look = read();
    if (timer_) {
        // The first sync passes true, so the interval is set and the timer is started if it should
        // tick.
        applyTimer(look, !synced_);
        applied_ = look;
        synced_ = true;
        return;
    }
    if (!widget_) {
        QWidget* parent = window_.parentFor(control_);
        // Nothing is recorded while the widget cannot be built, so synced_ and applied_ stay as
        // they were; a later sync tries again and then applies every field.
        if (!look.inSight || !parent)
            return;
        widget_ = make();
        // Stacking is arranged once the widget exists, before it is filled in and shown.
        window_.placeInStack(*this);
        apply(look, true);
    } else {
        apply(look, false);
    }
    // Recorded only after apply, because apply's changed test compares against the previous
    // applied_.
    applied_ = look;
    synced_ = true;
}

QWidget* ControlView::make() {
    QWidget* parent = window_.parentFor(control_);
    rt::Control& c = control_;
    // Both drop callbacks stay silent once the window is retired; a drop is handed to the renderer
    // to run later, not dispatched here.
    auto takesDrops = [this, &c] { return live() && static_cast<bool>(c.onDragDrop); };
    auto dropped = [this](const ControlRef& source) {
        if (live())
            renderer_.deferDrop(window_, control_, source);
    };
    switch (c.kind) {
        case rt::Kind::Label: {
            auto* label = new LabelWidget(parent);
            label->clicked = [this] { click(); };
            label->takesDrops = takesDrops;
            label->dropped = dropped;
            return label;
        }
        case rt::Kind::PictureBox: {
            auto* picture = new PictureBoxWidget(parent);
            picture->clicked = [this] { click(); };
            picture->takesDrops = takesDrops;
            picture->dropped = dropped;
            return picture;
        }
        case rt::Kind::CommandButton: {
            auto* button = new CommandButtonWidget(parent);
            // A button that is no tab stop keeps the widget's own focus policy.
            if (c.tabStop)
                button->setFocusPolicy(Qt::StrongFocus);
            button->takesDrops = takesDrops;
            button->dropped = dropped;
            button->dragData = [this]() -> std::unique_ptr<QMimeData> {
                if (!live())
                    return nullptr;
                return makeControlMimeData({window_.form().name, control_.name});
            };
            QObject::connect(button, &QPushButton::clicked, [this] { click(); });
            return button;
        }
        case rt::Kind::ListBox: {
            auto* list = new ListBoxWidget(parent);
            list->takesDrops = takesDrops;
            list->dropped = dropped;
            list->setAcceptDrops(true);
            // Like a classic list box: lines that run past the edge are cut, not scrolled.
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setTextElideMode(Qt::ElideNone);
            // The style draws the frame half transparent at a high pixel ratio;
            // filled first, the list hides the controls it lies over to the edge.
            list->setAutoFillBackground(true);
            list->viewport()->setAcceptDrops(true);
            QObject::connect(list, &QListWidget::itemClicked, [this] { click(); });
            return list;
        }
        case rt::Kind::CheckBox: {
            auto* check = new CheckBoxWidget(parent);
            // Without the focus the space bar reaches the window, which ticks it.
            check->setFocusPolicy(c.tabStop ? Qt::StrongFocus : Qt::NoFocus);
            check->takesDrops = takesDrops;
            check->dropped = dropped;
            check->setAcceptDrops(true);
            check->setAutoFillBackground(true);
            // A button's background is its button colour; a check box shows its own.
            check->setBackgroundRole(QPalette::Window);
            QObject::connect(check, &QCheckBox::clicked, [this](bool ticked) {
                if (!live())
                    return;
                // The box shows the user's change already; what was last shown follows it,
                // so that the program setting the old value back is drawn.
                const int value = ticked ? 1 : 0;
                static_cast<rt::CheckBox&>(control_).value = value;
                applied_.value = value;
                // Once the value is recorded, the tick is reported as a click.
                click();
            });
            return check;
        }
        case rt::Kind::ScrollBar: {
            // Orientation follows the shape once, at creation: 2000 by 300 twips gives a
            // horizontal bar, and a square one is horizontal too.
            auto* bar =
                new ScrollBarWidget(c.width >= c.height ? Qt::Horizontal : Qt::Vertical, parent);
            bar->setFocusPolicy(c.tabStop ? Qt::StrongFocus : Qt::NoFocus);
            bar->takesDrops = takesDrops;
            bar->dropped = dropped;
            bar->setAcceptDrops(true);
            auto& data = static_cast<rt::ScrollBar&>(control_);
            QObject::connect(bar, &QScrollBar::valueChanged, [this, bar, &data](int value) {
                if (!live())
                    return;
                // The value goes into the control and into applied_, so the next sync does not
                // push it back onto the bar.
                data.value = value;
                applied_.value = value;
                // While the thumb is dragged the bar scrolls; it changes when let go.
                auto handler = bar->isSliderDown() ? data.onScroll : data.onChange;
                if (handler)
                    renderer_.dispatch(handler);
            });
            // Values during a drag went to onScroll, so letting go fires onChange once for the
            // final value.
            QObject::connect(bar, &QScrollBar::sliderReleased, [this, &data] {
                if (!live())
                    return;
                if (auto handler = data.onChange)
                    renderer_.dispatch(handler);
            });
            return bar;
        }
        case rt::Kind::Shape:
            return new ShapeWidget(parent);
        case rt::Kind::Line:
            return new LineWidget(parent);
        // Timers get no widget; sync never reaches make for them, since it returns early on the
        // timer path.
        case rt::Kind::Timer:
            break;
    }
    return nullptr;
}

void ControlView::apply(const ControlLook& look, bool first) {
    // On the first apply every field counts as changed; after that, a field counts only when it
    // differs from applied_.
    auto changed = [&](auto member) { return first || applied_.*member != look.*member; };
    QWidget* w = widget_;
    // The five font parts are tested together, since the font is rebuilt whole through fontOf.
    const bool fontChanged = changed(&ControlLook::fontName) || changed(&ControlLook::fontSize) ||
                             changed(&ControlLook::bold) || changed(&ControlLook::italic) ||
                             changed(&ControlLook::underline);

    // Lines are not placed here; their widget receives only end points, width and colour through
    // setLine.
    if (changed(&ControlLook::geometry) && control_.kind != rt::Kind::Line) {
        w->setGeometry(look.geometry);
    }
    if (changed(&ControlLook::enabled))
        w->setEnabled(look.enabled);
    if (changed(&ControlLook::accessibleName))
        w->setAccessibleName(spokenText(look.accessibleName));
    if (changed(&ControlLook::description))
        w->setAccessibleDescription(toQString(look.description));

    switch (control_.kind) {
        case rt::Kind::Label: {
            auto* label = static_cast<LabelWidget*>(w);
            if (changed(&ControlLook::text))
                label->setText(toQString(look.text));
            if (changed(&ControlLook::fore) || changed(&ControlLook::back)) {
                setColours(label, QPalette::Window, look.back, QPalette::WindowText, look.fore);
            }
            if (fontChanged)
                label->setFont(toQFont(fontOf(look)));
            if (changed(&ControlLook::align))
                label->setAlignment(alignmentOf(look.align));
            if (changed(&ControlLook::framed))
                label->setFramed(look.framed);
            break;
        }
        case rt::Kind::CommandButton: {
            auto* button = static_cast<CommandButtonWidget*>(w);
            // A new access key moves the caption's & mark, so either change rebuilds the text.
            if (changed(&ControlLook::text) || changed(&ControlLook::accessKey)) {
                button->setText(captionWithKey(look.text, look.accessKey));
                // The window decides what Alt with the key does: while a cell is
                // selected it is an answer like any other key.
                button->setShortcut(QKeySequence());
            }
            if (fontChanged)
                button->setFont(toQFont(fontOf(look)));
            if (changed(&ControlLook::dragOnPress))
                button->setDragOnPress(look.dragOnPress);
            break;
        }
        case rt::Kind::PictureBox: {
            auto* picture = static_cast<PictureBoxWidget*>(w);
            if (changed(&ControlLook::back))
                picture->setBackColour(toQColor(look.back));
            if (changed(&ControlLook::icon)) {
                picture->setIcon(look.icon.empty()
                                     ? QPixmap()
                                     : iconPixmap(look.icon, picture->devicePixelRatioF()));
            }
            if (changed(&ControlLook::framed))
                picture->setFramed(look.framed);
            break;
        }
        case rt::Kind::ListBox: {
            auto* list = static_cast<ListBoxWidget*>(w);
            // Any change to the lines rebuilds the list from scratch.
            if (changed(&ControlLook::lines)) {
                list->clear();
                for (const std::string& line : look.lines) list->addItem(toQString(line));
            }
            if (changed(&ControlLook::fore) || changed(&ControlLook::back)) {
                setColours(list, QPalette::Base, look.back, QPalette::Text, look.fore);
            }
            if (fontChanged)
                list->setFont(toQFont(fontOf(look)));
            break;
        }
        case rt::Kind::CheckBox: {
            auto* check = static_cast<CheckBoxWidget*>(w);
            if (changed(&ControlLook::text))
                check->setText(toQString(look.text));
            // Signals are held back while the program's value is shown; only 1 shows ticked, so 0
            // and 2 both show clear.
            if (changed(&ControlLook::value)) {
                const QSignalBlocker quiet(check);
                check->setChecked(look.value == 1);
            }
            if (changed(&ControlLook::fore) || changed(&ControlLook::back)) {
                setColours(check, QPalette::Window, look.back, QPalette::WindowText, look.fore);
            }
            if (fontChanged)
                check->setFont(toQFont(fontOf(look)));
            break;
        }
        case rt::Kind::ScrollBar: {
            auto* bar = static_cast<ScrollBarWidget*>(w);
            // The blocker covers the whole case, so valueChanged from clamping or setValue neither
            // writes back nor runs a handler. The range is set before the value, so a new value is
            // not clamped to the old range.
            const QSignalBlocker quiet(bar);
            if (changed(&ControlLook::minimum) || changed(&ControlLook::maximum)) {
                bar->setRange(look.minimum, look.maximum);
            }
            if (changed(&ControlLook::smallStep))
                bar->setSingleStep(look.smallStep);
            if (changed(&ControlLook::largeStep))
                bar->setPageStep(look.largeStep);
            if (changed(&ControlLook::value))
                bar->setValue(look.value);
            break;
        }
        case rt::Kind::Shape: {
            // The four shape fields go through one setter, so any one of them changing resends all
            // four.
            if (changed(&ControlLook::fill) || changed(&ControlLook::border) ||
                changed(&ControlLook::filled) || changed(&ControlLook::lineWidth)) {
                static_cast<ShapeWidget*>(w)->setLook(toQColor(look.fill), toQColor(look.border),
                                                      look.filled, look.lineWidth);
            }
            break;
        }
        case rt::Kind::Line: {
            if (changed(&ControlLook::from) || changed(&ControlLook::to) ||
                changed(&ControlLook::lineWidth) || changed(&ControlLook::border)) {
                static_cast<LineWidget*>(w)->setLine(look.from, look.to, look.lineWidth,
                                                     toQColor(look.border));
            }
            break;
        }
        case rt::Kind::Timer:
            break;
    }
    // Last, so that a control coming into sight appears complete.
    if (changed(&ControlLook::inSight))
        w->setVisible(look.inSight);
}

void ControlView::applyTimer(const ControlLook& look, bool first) {
    // An interval of 0 or less is never set on the QTimer, which keeps its last interval; read has
    // already made such a timer stop ticking.
    const bool intervalChanged = first || applied_.interval != look.interval;
    if (intervalChanged && look.interval > 0)
        timer_->setInterval(look.interval);
    if (!look.ticking) {
        timer_->stop();
    } else if (first || !applied_.ticking) {
        // Reached only on the first sync or when ticking begins, so a timer already running is not
        // restarted on every sync.
        timer_->start();
    }
}

// Only the timer is stopped here; the callbacks check live themselves.
void ControlView::retire() {
    if (timer_)
        timer_->stop();
}

bool ControlView::live() const {
    return !window_.retired();
}

void ControlView::click() {
    if (!live())
        return;
    // A control with no click handler takes the click silently.
    if (auto handler = control_.onClick)
        renderer_.dispatch(handler);
}

void ControlView::tick() {
    // A modal box holds the program: its window must not change underneath it.
    if (QApplication::activeModalWidget() || !live())
        return;
    // The timer's handler is dispatched through the renderer, the same way as a click's.
    if (auto handler = static_cast<rt::Timer&>(control_).onTimer)
        renderer_.dispatch(handler);
}

}  // namespace rtqt
