#include "toolkit/Control.h"

#include "toolkit/Application.h"
#include "toolkit/Cursors.h"
#include "toolkit/Form.h"

#include <QCursor>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace toolkit {

class Control::MouseFilter final : public QObject {
public:
    explicit MouseFilter(Control& control) : control_(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && control_.OnMouseDown) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const MouseButton button = mouse->button() == Qt::RightButton    ? MouseButton::Right
                                       : mouse->button() == Qt::MiddleButton ? MouseButton::Middle
                                                                             : MouseButton::Left;
            const QPoint at = control_.Owner().WidgetToClient(mouse->position());
            control_.Dispatch([&] { control_.OnMouseDown(button, at.x(), at.y()); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Control& control_;
};

Control::Control(Form& owner, std::unique_ptr<QWidget> widget)
    : owner_(owner), filter_(std::make_unique<MouseFilter>(*this)) {
    bounds_ = widget->geometry();
    owner_.ControlCreated(this);
    Adopt(std::move(widget));
}

Control::Control(Form& owner, WidgetMaker make)
    : owner_(owner), make_(std::move(make)), filter_(std::make_unique<MouseFilter>(*this)) {
    owner_.ControlCreated(this);
}

Control::~Control() {
    owner_.ControlDestroyed(this);
    if (widget_) widget_->removeEventFilter(filter_.get());
    widget_.reset();
}

void Control::Adopt(std::unique_ptr<QWidget> widget) {
    widget_ = std::move(widget);
    widget_->setParent(owner_.ClientWidget());
    widget_->installEventFilter(filter_.get());
    // Shown at the bounds it was made with until it is given its own: unmarked, Qt would first
    // size it to its contents, measuring text in a font it is about to be given anyway.
    widget_->setAttribute(Qt::WA_Resized);
    widget_->show();
}

QWidget* Control::Widget() {
    MakeWidget();
    return widget_.get();
}

const QWidget* Control::Widget() const {
    // Making the widget changes nothing the control shows or answers.
    const_cast<Control*>(this)->MakeWidget();
    return widget_.get();
}

void Control::MakeWidget() {
    if (widget_) return;
    Adopt(make_());
    make_ = nullptr;
    WidgetMade(*widget_);
    widget_->setGeometry(owner_.ClientToWidget(bounds_));
    if (ownFont_) ApplyFont();
    if (cursor_ != 0) widget_->setCursor(owner_.App().CursorFor(cursor_));
    widget_->setEnabled(enabled_);
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents, mouseTransparent_);
    // Under the controls that were made after this one, as if it had been made with them.
    const std::vector<Control*>& controls = owner_.controls_;
    for (auto later = std::find(controls.begin(), controls.end(), this); later != controls.end(); ++later) {
        if (*later != this && (*later)->widget_) {
            widget_->stackUnder((*later)->widget_.get());
            break;
        }
    }
    widget_->setVisible(visible_);
}

void Control::Dispatch(const std::function<void()>& handler) { owner_.App().Guard(handler); }

void Control::SetBounds(int left, int top, int width, int height) {
    bounds_ = QRect(left, top, width, height);
    if (widget_) widget_->setGeometry(owner_.ClientToWidget(bounds_));
}
int Control::Left() const { return bounds_.x(); }
int Control::Top() const { return bounds_.y(); }
int Control::Width() const { return bounds_.width(); }
int Control::Height() const { return bounds_.height(); }
QRect Control::BoundsRect() const { return bounds_; }
void Control::SetWidth(int width) { SetBounds(bounds_.x(), bounds_.y(), width, bounds_.height()); }
void Control::SetHeight(int height) { SetBounds(bounds_.x(), bounds_.y(), bounds_.width(), height); }

void Control::ApplyViewScale() {
    if (!widget_) return;
    widget_->setGeometry(owner_.ClientToWidget(bounds_));
    if (ownFont_) widget_->setFont(ScreenFont(font_, owner_.ViewScale()));
}

double Control::DeviceScale() const {
    const QWidget* shownOn = widget_ ? widget_.get() : owner_.ClientWidget();
    return owner_.ViewScale() * shownOn->devicePixelRatioF();
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
    if (widget_)
        widget_->setVisible(visible);
    else if (visible)
        MakeWidget();
}

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_) widget_->setEnabled(enabled);
}
bool Control::Enabled() const { return widget_ ? widget_->isEnabled() : enabled_; }

void Control::SetFont(const Font& font) {
    font_ = font;
    ownFont_ = true;
    if (widget_) ApplyFont();
}

void Control::ApplyFont() {
    widget_->setFont(ScreenFont(font_, owner_.ViewScale()));
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, font_.color);
    palette.setColor(QPalette::ButtonText, font_.color);
    palette.setColor(QPalette::Text, font_.color);
    widget_->setPalette(palette);
}

void Control::SetCursor(int cursorId) {
    cursor_ = cursorId;
    if (widget_) widget_->setCursor(owner_.App().CursorFor(cursorId));
}

void Control::BringToFront() { Widget()->raise(); }
void Control::SetFocus() { Widget()->setFocus(Qt::OtherFocusReason); }

void Control::SetMouseTransparent(bool transparent) {
    mouseTransparent_ = transparent;
    if (widget_) widget_->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

}  // namespace toolkit
