/*
 * Holds what every control shares: its widget, parented to the form's client widget, with bounds
 * kept in design pixels and mapped to the screen by the form. An event filter on the widget offers
 * drag-and-drop to the form and turns mouse presses into OnMouseDown, which runs through Dispatch
 * like every handler. The form is told when a control is made and when it is destroyed, and it
 * calls ApplyViewScale to place the widget and size its font again.
 */
#include "toolkit/Control.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"

#include <QCursor>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace toolkit {

class Control::MouseFilter final : public QObject {
public:
    explicit MouseFilter(Control& control) : control_(control) {}

protected:
    // Drop events the form takes stop here. Everything else, presses included, goes on to the
    // widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A file dropped on a control (the name editor would paste its path) is the form's.
        const QEvent::Type type = event->type();
        if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) &&
            control_.Owner().TakeDrop(event))
            return true;
        if (event->type() == QEvent::MouseButtonPress && control_.OnMouseDown) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const MouseButton button = MouseButtonOf(mouse->button());
            // The position is handed to the handler in the form's client coordinates, as the form
            // maps them.
            const QPoint at = control_.Owner().WidgetToClient(mouse->position());
            control_.Dispatch([&] { control_.OnMouseDown(button, at.x(), at.y()); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Control& control_;
};

Control::Control(Form& owner, std::unique_ptr<QWidget> widget)
    : owner_(owner), widget_(std::move(widget)), filter_(std::make_unique<MouseFilter>(*this)) {
    widget_->setParent(owner_.ClientWidget());
    widget_->installEventFilter(filter_.get());
    // Until SetBounds is called, the bounds are whatever geometry the new widget starts with.
    bounds_ = widget_->geometry();
    owner_.ControlCreated(this);
    // Shown at the bounds it was made with until it is given its own: unmarked, Qt would first
    // size it to its contents, measuring text in a font it is about to be given anyway.
    widget_->setAttribute(Qt::WA_Resized);
    widget_->show();
}

Control::~Control() {
    owner_.ControlDestroyed(this);
    // The filter is taken off before the widget goes, so nothing the widget does while being
    // destroyed runs the control's handlers.
    widget_->removeEventFilter(filter_.get());
    widget_.reset();
}

void Control::Dispatch(const std::function<void()>& handler) { owner_.App().Guard(handler); }

void Control::SetBounds(int left, int top, int width, int height) {
    bounds_ = QRect(left, top, width, height);
    // bounds_ keeps the design rectangle, and the widget always gets it mapped afresh, so scaling
    // again never compounds rounding.
    widget_->setGeometry(owner_.ClientToWidget(bounds_));
}
int Control::Left() const { return bounds_.x(); }
int Control::Top() const { return bounds_.y(); }
int Control::Width() const { return bounds_.width(); }
int Control::Height() const { return bounds_.height(); }
QRect Control::BoundsRect() const { return bounds_; }
void Control::SetWidth(int width) { SetBounds(bounds_.x(), bounds_.y(), width, bounds_.height()); }
void Control::SetHeight(int height) { SetBounds(bounds_.x(), bounds_.y(), bounds_.width(), height); }

void Control::ApplyViewScale() {
    widget_->setGeometry(owner_.ClientToWidget(bounds_));
    // A control that never had SetFont keeps the font its widget takes from its parent.
    if (ownFont_) widget_->setFont(ScreenFont(font_, owner_.ViewScale()));
}

// For example, a view scale of 1.25 on a screen with a ratio of 2 gives 2.5.
double Control::DeviceScale() const { return owner_.ViewScale() * widget_->devicePixelRatioF(); }

void Control::SetVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
bool Control::Enabled() const { return widget_->isEnabled(); }

void Control::SetFont(const Font& font) {
    font_ = font;
    ownFont_ = true;
    ApplyFont();
}

void Control::ApplyFont() {
    widget_->setFont(ScreenFont(font_, owner_.ViewScale()));
    QPalette palette = widget_->palette();
    // The three roles colour the text of labels, buttons and edit boxes alike.
    palette.setColor(QPalette::WindowText, font_.color);
    palette.setColor(QPalette::ButtonText, font_.color);
    palette.setColor(QPalette::Text, font_.color);
    widget_->setPalette(palette);
}

void Control::SetCursor(int cursorId) {
    cursor_ = cursorId;
    widget_->setCursor(owner_.App().CursorFor(cursorId));
}

void Control::BringToFront() { widget_->raise(); }
void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void Control::SetMouseTransparent(bool transparent) {
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

}  // namespace toolkit
