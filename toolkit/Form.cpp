#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Control.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace toolkit {

namespace detail {

class ClientArea final : public QWidget {
public:
    ClientArea(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        form_.PaintSurface(event->region(), !form_.flushing_);
        QPainter painter(this);
        painter.drawImage(event->rect(), form_.surface_, event->rect());
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (!form_.OnMouseDown) return;
        const MouseButton button = event->button() == Qt::RightButton   ? MouseButton::Right
                                   : event->button() == Qt::MiddleButton ? MouseButton::Middle
                                                                         : MouseButton::Left;
        const QPoint at = event->position().toPoint();
        form_.App().Guard([&] { form_.OnMouseDown(button, at.x(), at.y()); });
    }

private:
    Form& form_;
};

class FormWindow final : public QWidget {
public:
    explicit FormWindow(Form& form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // The toolkit decides what closing means; the window system only asks.
        event->ignore();
        form_.Close();
    }

    void keyPressEvent(QKeyEvent* event) override { form_.HandleKey(event->key()); }

private:
    Form& form_;
};

}  // namespace detail

Form::Form(Application& app) : app_(app), window_(std::make_unique<detail::FormWindow>(*this)) {
    app_.FormCreated(this);
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new detail::ClientArea(*this, window_.get());
    layout->addWidget(client_);
    windowCanvas_ = std::make_unique<Canvas>(&surface_, [this](const QRect& rect) { FlushSurface(rect); });
    SetClientSize(300, 200);
    SetFont(font_);
}

Form::~Form() {
    app_.FormDestroyed(this);
    windowCanvas_.reset();
}

void Form::SetCaption(const QString& caption) { window_->setWindowTitle(caption); }
QString Form::Caption() const { return window_->windowTitle(); }

void Form::SetClientSize(int width, int height) {
    client_->setFixedSize(width, height);
    QImage surface(width, height, QImage::Format_RGB32);
    surface.fill(color_);
    surface_ = surface;
}

int Form::ClientWidth() const { return client_->width(); }
int Form::ClientHeight() const { return client_->height(); }

void Form::SetColor(const QColor& color) {
    color_ = color;
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, color);
    window_->setPalette(palette);
    surface_.fill(color_);
}

void Form::SetFont(const Font& font) {
    font_ = font;
    client_->setFont(ToQFont(font));
}

void Form::SetIcon(const QIcon& icon) { window_->setWindowIcon(icon); }

void Form::SetBorderStyle(BorderStyle style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style == BorderStyle::Single) flags |= Qt::WindowMinimizeButtonHint;
    else flags |= Qt::Dialog;
    window_->setWindowFlags(flags);
}

void Form::CenterOnScreen() {
    window_->adjustSize();
    QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window_->frameGeometry().size();
    window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void Form::SetCursor(int cursorId) {
    cursor_ = cursorId;
    window_->setCursor(CursorFor(cursorId));
}

void Form::Show() {
    if (!window_->isVisible() && OnShow) app_.Guard(OnShow);
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (app_.ActiveForm() != this) app_.Activate(this);
}

void Form::Hide() { window_->hide(); }

bool Form::Visible() const { return window_->isVisible(); }

bool Form::RunCloseHandler() {
    CloseAction action = (this == app_.MainForm()) ? CloseAction::Free : CloseAction::Hide;
    if (OnClose) app_.Guard([&] { OnClose(action); });
    return action != CloseAction::None;
}

void Form::Close() {
    if (modal_) {
        // The modal loop runs the close handler when it sees the result.
        modalResult_ = mrCancel;
        return;
    }
    if (!RunCloseHandler()) return;
    if (this == app_.MainForm()) app_.Terminate();
    Hide();
}

int Form::ShowModal() {
    Form* previous = app_.ActiveForm();
    modal_ = true;
    modalResult_ = mrNone;
    window_->setWindowModality(Qt::ApplicationModal);
    Show();
    for (;;) {
        app_.ProcessMessages();
        if (app_.Terminated()) {
            if (modalResult_ == mrNone) modalResult_ = mrCancel;
            break;
        }
        if (modalResult_ != mrNone) {
            if (RunCloseHandler()) break;
            modalResult_ = mrNone;
        }
        app_.WaitForWork();
    }
    modal_ = false;
    Hide();
    window_->setWindowModality(Qt::NonModal);
    if (previous && previous != this) app_.Activate(previous);
    return modalResult_;
}

void Form::Invalidate() { client_->update(); }

QImage Form::CaptureClient() {
    // What is on the window now, as a screen copy would take it: no erase, no paint handler.
    flushing_ = true;
    const QImage capture = client_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    flushing_ = false;
    return capture;
}

QPoint Form::ClientToScreen(const QPoint& clientPoint) const { return client_->mapToGlobal(clientPoint); }

QWidget* Form::ClientWidget() { return client_; }
QWidget* Form::Window() { return window_.get(); }

void Form::SetMenuBar(QMenuBar* menuBar) { window_->layout()->setMenuBar(menuBar); }

void Form::HandleActivate() {
    if (OnActivate) OnActivate();
}

void Form::HandleKey(int key) {
    Button* target = nullptr;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) target = defaultButton_;
    if (key == Qt::Key_Escape) target = cancelButton_;
    if (target && target->Visible() && target->Enabled()) app_.Guard([target] { target->Click(); });
}

void Form::PaintSurface(const QRegion& region, bool systemRequest) {
    if (!systemRequest) return;
    // The window system lost what was on screen: start from the form's colour, as an erase
    // would, and let the paint handler draw it again.
    {
        QPainter erase(&surface_);
        erase.setClipRegion(region);
        erase.fillRect(region.boundingRect(), color_);
    }
    if (!OnPaint) return;
    // Only the lost part is drawn again: what the program drew straight on the window
    // elsewhere (the flags, a falling bomb) stays as it is.
    inPaint_ = true;
    windowCanvas_->SetClip(region);
    app_.Guard(OnPaint);
    windowCanvas_->SetClip(QRegion());
    inPaint_ = false;
}

void Form::FlushSurface(const QRect& rect) {
    if (inPaint_ || !client_->isVisible()) return;
    flushing_ = true;
    client_->repaint(rect.intersected(client_->rect()));
    flushing_ = false;
}

}  // namespace toolkit
