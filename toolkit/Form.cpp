#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Control.h"
#include "toolkit/HintOverlay.h"
#include "toolkit/MenuReveal.h"
#include "toolkit/Picture.h"
#include "toolkit/Screens.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace toolkit {

QFont ScreenFont(const Font& font, double viewScale) {
    QFont result = ToQFont(font);
    if (viewScale != 1.0) result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize * viewScale))));
    return result;
}

MouseButton MouseButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return MouseButton::Left;
    }
}

namespace detail {

class ClientArea final : public QWidget {
public:
    ClientArea(Form& form, QWidget* parent) : QWidget(parent), form_(form) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* event) override {
        form_.MatchSurfaceToScreen();
        form_.PaintSurface(event->region(), !form_.flushing_);
        QPainter painter(this);
        form_.Present(painter, event->region());
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (!form_.OnMouseDown) return;
        const MouseButton button = MouseButtonOf(event->button());
        const QPoint at = form_.WidgetToClient(event->position());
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
        bool close = true;
        if (form_.OnCloseQuery) form_.App().Guard([&] { close = form_.OnCloseQuery(); });
        if (close) form_.Close();
    }

    void keyPressEvent(QKeyEvent* event) override { form_.HandleKey(event->key()); }

    void resizeEvent(QResizeEvent*) override { form_.WindowResized(); }

    void dragEnterEvent(QDragEnterEvent* event) override { form_.TakeDrop(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { form_.TakeDrop(event); }
    void dropEvent(QDropEvent* event) override { form_.TakeDrop(event); }

    void mousePressEvent(QMouseEvent* event) override {
        // The black margin of a full screen is part of the show: its right button stops the
        // battle as the battle area's does.
        if (!form_.fullScreen_ || !form_.OnMouseDown || event->button() != Qt::RightButton) return;
        form_.App().Guard([&] { form_.OnMouseDown(MouseButton::Right, -1, -1); });
    }

    void showEvent(QShowEvent*) override {
        if (QWindow* handle = windowHandle(); handle && !watching_) {
            watching_ = true;
            QObject::connect(handle, &QWindow::screenChanged, this,
                             [this] { form_.App().Guard([this] { form_.MatchSurfaceToScreen(); }); });
        }
    }

public:
    /**
     * Gives the native window and its backing store back to the window system; showing the
     * window again makes new ones.
     */
    void ReleaseNativeWindow() {
        destroy();
        watching_ = false;
    }

private:
    Form& form_;
    bool watching_ = false;
};

}  // namespace detail

Form::Form(Application& app)
    : app_(app), window_(std::make_unique<detail::FormWindow>(*this)), viewScale_(app.ViewScale()) {
    app_.FormCreated(this);
    window_->setAcceptDrops(true);
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new detail::ClientArea(*this, window_.get());
    layout->addWidget(client_, 0, Qt::AlignCenter);
    windowCanvas_ = std::make_unique<Canvas>(&surface_, [this](const QRect& rect) { FlushSurface(rect); });
    SetClientSize(300, 200);
    SetFont(font_);
    // Told before Qt moves the windows of a screen that goes to the primary one, where on one
    // desktop of several screens they would keep their place, off every screen there is.
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, window_.get(),
                     [this](QScreen* screen) { app_.Guard([this, screen] { ScreenRemoved(screen); }); });
}

Form::~Form() {
    app_.FormDestroyed(this);
    // Both hold on to the window's children; they go before it.
    menuReveal_.reset();
    hint_.reset();
    windowCanvas_.reset();
}

void Form::SetCaption(const QString& caption) { window_->setWindowTitle(caption); }
QString Form::Caption() const { return window_->windowTitle(); }

int Form::SurfaceRatio() const { return DrawingRatioFor(viewScale_ * client_->devicePixelRatioF()); }

void Form::SetClientSize(int width, int height) {
    designSize_ = QSize(width, height);
    client_->setFixedSize(ClientToWidget(QRect(0, 0, width, height)).size());
    if (sizeable_ && !fullScreen_) {
        window_->setMinimumSize(NormalWindowSize());
        PlaceClient();
    }
    surfaceRatio_ = SurfaceRatio();
    const bool drawnOn = !surface_.isNull();
    surface_ = QImage();
    if (drawnOn) MakeSurface();
}

void Form::MakeSurface() {
    if (!surface_.isNull()) return;
    QImage surface(designSize_ * surfaceRatio_, QImage::Format_RGB32);
    surface.setDevicePixelRatio(surfaceRatio_);
    surface.fill(color_);
    surface_ = surface;
}

int Form::ClientWidth() const { return designSize_.width(); }
int Form::ClientHeight() const { return designSize_.height(); }

void Form::ColorMargins() {
    // Round a show scaled to its screen or window, the margins are black, as on a projection.
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, HandPlaced() ? QColor(Qt::black) : color_);
    window_->setPalette(palette);
    if (menuBar_) {
        // The bar keeps the desktop's colour whatever the margins show.
        QPalette bar = menuBar_->palette();
        bar.setColor(QPalette::Window, QApplication::palette(menuBar_).color(QPalette::Window));
        menuBar_->setPalette(bar);
    }
}

void Form::SetColor(const QColor& color) {
    color_ = color;
    ColorMargins();
    // The controls take the form's colour from the client area, whatever the margins show.
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, color);
    client_->setPalette(palette);
    surface_.fill(color_);
}

void Form::SetFont(const Font& font) {
    font_ = font;
    client_->setFont(ScreenFont(font, viewScale_));
}

void Form::SetIcon(const QIcon& icon) { window_->setWindowIcon(icon); }

void Form::SetBorderStyle(BorderStyle style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (style == BorderStyle::Dialog)
        flags |= Qt::Dialog;
    else
        flags |= Qt::WindowMinimizeButtonHint;
    if (style == BorderStyle::Sizeable) flags |= Qt::WindowMaximizeButtonHint;
    window_->setWindowFlags(flags);
    const bool sizeable = style == BorderStyle::Sizeable;
    if (sizeable == sizeable_) return;
    sizeable_ = sizeable;
    ColorMargins();
    // On a full screen the layout is set as it comes back to a window.
    if (fullScreen_) return;
    if (sizeable_) {
        PlaceClientByHand();
        window_->setMinimumSize(NormalWindowSize());
        window_->resize(NormalWindowSize());
        FollowWindowSize();
    } else {
        app_.SetViewScale(1.0);
        PlaceClientInLayout();
    }
}

void Form::PlaceClientByHand() {
    QLayout* layout = window_->layout();
    layout->removeWidget(client_);
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    // The window's fixed size was the layout's doing; it must be free to take its new size.
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Form::PlaceClientInLayout() {
    auto* layout = static_cast<QVBoxLayout*>(window_->layout());
    if (layout->indexOf(client_) < 0) layout->addWidget(client_, 0, Qt::AlignCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    window_->adjustSize();
}

int Form::MenuBarHeight(int windowWidth) const {
    if (!menuBar_ || fullScreen_) return 0;
    const int height = menuBar_->heightForWidth(windowWidth);
    return height >= 0 ? height : menuBar_->sizeHint().height();
}

QSize Form::NormalWindowSize() const { return designSize_ + QSize(0, MenuBarHeight(designSize_.width())); }

void Form::FollowWindowSize() {
    if (!sizeable_ || fullScreen_) return;
    const int menuHeight = MenuBarHeight(window_->width());
    const QRect room(0, menuHeight, window_->width(), window_->height() - menuHeight);
    // Never smaller than designed: the window's minimum size keeps it from it, and a window
    // manager that ignores it gets the show cropped rather than shrunk.
    app_.SetViewScale(FitInto(room, designSize_, 1.0).scale);
    PlaceClient();
}

void Form::WindowResized() {
    FollowWindowSize();
    PlaceClient();
    if (hint_) hint_->Place();
}

void Form::CenterOnScreen() {
    centred_ = true;
    if (!HandPlaced()) window_->adjustSize();
    // A dialog belongs over the show: on the main window's screen when there is one.
    QWidget* over = app_.MainForm() && app_.MainForm() != this ? app_.MainForm()->Window() : window_.get();
    QScreen* screen = over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window_->frameGeometry().size();
    window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void Form::SetFullScreen(bool fullScreen) {
    if (fullScreen == fullScreen_) return;
    if (fullScreen) {
        windowed_ = WindowedPlace{window_->normalGeometry(), window_->isMaximized(), WindowScreen()};
        fullScreen_ = true;
        if (menuBar_) menuBar_->hide();
        // On a full screen the client area is placed by hand, in the middle of the black.
        PlaceClientByHand();
        SetColor(color_);
        RefitFullScreen();
        if (menuBar_) {
            if (!menuReveal_) menuReveal_ = std::make_unique<MenuReveal>(*window_, *menuBar_);
            menuReveal_->SetActive(true);
        }
    } else {
        fullScreen_ = false;
        if (menuReveal_) menuReveal_->SetActive(false);
        if (hint_) hint_->Hide();
        if (menuBar_) menuBar_->show();
        SetColor(color_);
        ShowWindowedAgain();
    }
    Invalidate();
}

QScreen* Form::WindowScreen() const {
    QScreen* own = window_->screen();
    // While a screen goes, the window still names it though it is no longer there.
    if (own && QGuiApplication::screens().contains(own)) return own;
    return QGuiApplication::primaryScreen();
}

QScreen* Form::ShowScreen() const {
    if (QScreen* chosen = ScreenNamed(fullScreenOn_)) return chosen;
    return WindowScreen();
}

void Form::SetFullScreenOn(const QString& screenName) {
    fullScreenOn_ = screenName;
    if (fullScreen_) RefitFullScreen();
}

bool Form::FullScreenHintShown() const { return hint_ && hint_->Visible(); }

bool Form::MenuRevealed() const { return menuReveal_ && menuReveal_->Revealed(); }

void Form::RefitFullScreen() {
    QScreen* screen = ShowScreen();
    const QRect room = screen ? QRect(QPoint(0, 0), screen->geometry().size()) : client_->rect();
    app_.SetViewScale(FitInto(room, designSize_).scale);
    ShowOnWholeScreen();
    PlaceClient();
    if (!fullScreenHint_.isEmpty()) {
        if (!hint_) hint_ = std::make_unique<HintOverlay>(*window_, app_.GetScheduler());
        hint_->Show(fullScreenHint_, viewScale_);
    }
}

void Form::ShowWindowedAgain() {
    window_->showNormal();
    QScreen* back = windowed_.screen && QGuiApplication::screens().contains(windowed_.screen) ? windowed_.screen.data()
                                                                                              : WindowScreen();
    if (back && back != window_->screen()) window_->setScreen(back);
    const bool placeable = WindowsCanBePlaced() && back && back->geometry().intersects(windowed_.geometry);
    if (sizeable_) {
        if (placeable)
            window_->setGeometry(windowed_.geometry);
        else
            window_->resize(NormalWindowSize());
        window_->setMinimumSize(NormalWindowSize());
        FollowWindowSize();
        if (windowed_.maximized) window_->showMaximized();
        if (!placeable && back) CenterOnScreen();
        return;
    }
    app_.SetViewScale(1.0);
    PlaceClientInLayout();
    if (centred_)
        CenterOnScreen();
    else if (placeable)
        window_->move(windowed_.geometry.topLeft() - (window_->geometry().topLeft() - window_->pos()));
}

void Form::PlaceClient() {
    if (!HandPlaced()) return;
    QRect room = window_->rect();
    room.setTop(MenuBarHeight(room.width()));
    client_->move(room.x() + (room.width() - client_->width()) / 2, room.y() + (room.height() - client_->height()) / 2);
}

void Form::ShowOnWholeScreen() {
    QScreen* screen = ShowScreen();
    if (!screen) {
        window_->showFullScreen();
        return;
    }
    // A window manager moves neither a maximised nor a full-screen window: it is let go first.
    if (window_->isVisible() && window_->screen() != screen && (window_->isMaximized() || window_->isFullScreen()))
        window_->showNormal();
    // Where a compositor places the windows (Wayland), the window is given its screen before it
    // asks to fill one. Where the screens are parts of one desktop (X11), the window also goes
    // to that part, where a window manager fills the screen it is on; without a window manager
    // to honour the full-screen state, that is all it gets.
    if (window_->screen() != screen) window_->setScreen(screen);
    if (WindowsCanBePlaced()) window_->setGeometry(screen->geometry());
    window_->showFullScreen();
}

void Form::ScreenRemoved(QScreen* screen) {
    if (window_->screen() != screen || !window_->isVisible()) return;
    if (fullScreen_) {
        // The show goes on, whole, on a screen that is there; Escape brings the window back.
        RefitFullScreen();
        return;
    }
    QScreen* remaining = WindowScreen();
    if (!remaining) return;
    const bool maximized = window_->isMaximized();
    if (maximized) window_->showNormal();
    window_->setScreen(remaining);
    if (WindowsCanBePlaced()) {
        const QRect area = remaining->availableGeometry();
        const QSize size = window_->frameGeometry().size();
        window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    if (maximized) window_->showMaximized();
}

void Form::ApplyViewScale(double viewScale) {
    viewScale_ = viewScale;
    client_->setFixedSize(ClientToWidget(QRect(QPoint(0, 0), designSize_)).size());
    client_->setFont(ScreenFont(font_, viewScale_));
    for (Control* control : controls_) control->ApplyViewScale();
    PlaceClient();
    MatchSurfaceToScreen();
    if (centred_ && !HandPlaced()) CenterOnScreen();
    Invalidate();
    if (OnViewScaleChange) app_.Guard(OnViewScaleChange);
}

void Form::LanguageChanged() {
    client_->setFont(ScreenFont(font_, viewScale_));
    for (Control* control : controls_) control->ApplyViewScale();
    if (OnLanguageChange) app_.Guard(OnLanguageChange);
}

bool Form::MatchSurfaceToScreen() {
    const int ratio = SurfaceRatio();
    if (ratio == surfaceRatio_) return false;
    surfaceRatio_ = ratio;
    if (!surface_.isNull()) {
        const QImage before = surface_;
        surface_ = QImage();
        MakeSurface();
        QPainter painter(&surface_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(designSize_)), before);
    }
    if (OnRatioChange) app_.Guard(OnRatioChange);
    return true;
}

void Form::ControlDestroyed(Control* control) { std::erase(controls_, control); }

void Form::SetCursor(int cursorId) {
    cursor_ = cursorId;
    window_->setCursor(app_.CursorFor(cursorId));
}

void Form::Show() {
    if (!window_->isVisible() && OnShow) app_.Guard(OnShow);
    // A dialog comes up over the show, on whichever screen the show went to since.
    if (centred_ && !HandPlaced() && !window_->isVisible() && app_.MainForm() && app_.MainForm() != this)
        CenterOnScreen();
    if (fullScreen_)
        ShowOnWholeScreen();
    else
        window_->show();
    window_->raise();
    window_->activateWindow();
    MatchSurfaceToScreen();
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
    // A dialog waits hidden until it is wanted again, often never in the same battle: its window
    // and the shared memory behind it would stay for nothing.
    window_->ReleaseNativeWindow();
    if (previous && previous != this) app_.Activate(previous);
    return modalResult_;
}

void Form::Invalidate() { client_->update(); }

QImage Form::CaptureClient(const QRect& area) {
    // What is on the window now, as a screen copy would take it: no erase, no paint handler.
    // The controls are drawn again at the surface's density rather than copied off the screen,
    // so a capture laid back on the surface matches it pixel for pixel.
    const QRect wanted =
        area.isNull() ? QRect(QPoint(0, 0), designSize_) : area.intersected(QRect(QPoint(0, 0), designSize_));
    const int ratio = surfaceRatio_;
    QImage capture(wanted.size() * ratio, QImage::Format_RGB32);
    capture.setDevicePixelRatio(ratio);
    capture.fill(color_);
    flushing_ = true;
    {
        QPainter painter(&capture);
        painter.translate(-wanted.topLeft());
        if (!surface_.isNull()) painter.drawImage(QPointF(0, 0), surface_);
        painter.scale(1.0 / viewScale_, 1.0 / viewScale_);
        for (QObject* object : client_->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow() || !child->isVisible()) continue;
            child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
        }
    }
    flushing_ = false;
    return capture;
}

QRect Form::ClientToWidget(const QRect& clientRect) const {
    if (viewScale_ == 1.0) return clientRect;
    const auto at = [this](int v) { return static_cast<int>(std::lround(v * viewScale_)); };
    // Edges mapped, not sizes, so neighbouring controls stay neighbours.
    return QRect(
        QPoint(at(clientRect.left()), at(clientRect.top())),
        QPoint(at(clientRect.left() + clientRect.width()) - 1, at(clientRect.top() + clientRect.height()) - 1));
}

QPoint Form::WidgetToClient(const QPointF& widgetPoint) const {
    return QPoint(static_cast<int>(std::floor(widgetPoint.x() / viewScale_)),
                  static_cast<int>(std::floor(widgetPoint.y() / viewScale_)));
}

QRect Form::WidgetToClient(const QRect& widgetRect) const {
    if (viewScale_ == 1.0) return widgetRect;
    const QRectF design(widgetRect.x() / viewScale_, widgetRect.y() / viewScale_, widgetRect.width() / viewScale_,
                        widgetRect.height() / viewScale_);
    return design.toAlignedRect();
}

QPoint Form::ScreenToPointer(const QPoint& screenPoint) const {
    if (viewScale_ == 1.0) return screenPoint;
    return QPoint(static_cast<int>(std::lround(screenPoint.x() / viewScale_)),
                  static_cast<int>(std::lround(screenPoint.y() / viewScale_)));
}

QPoint Form::PointerToScreen(const QPoint& pointerPoint) const {
    if (viewScale_ == 1.0) return pointerPoint;
    return QPoint(static_cast<int>(std::lround(pointerPoint.x() * viewScale_)),
                  static_cast<int>(std::lround(pointerPoint.y() * viewScale_)));
}

QPoint Form::ClientToScreen(const QPoint& clientPoint) const {
    if (viewScale_ == 1.0) return client_->mapToGlobal(clientPoint);
    const QPointF origin = client_->mapToGlobal(QPointF(0, 0)) / viewScale_;
    return QPoint(static_cast<int>(std::lround(origin.x())), static_cast<int>(std::lround(origin.y()))) + clientPoint;
}

QWidget* Form::ClientWidget() { return client_; }
QWidget* Form::Window() { return window_.get(); }

void Form::SetMenuBar(QMenuBar* menuBar) {
    menuBar_ = menuBar;
    window_->layout()->setMenuBar(menuBar);
    if (fullScreen_ && menuBar_) menuBar_->hide();
    ColorMargins();
}

namespace {
/** The one local file a drag carries, or nothing. */
QString DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
}  // namespace

bool Form::TakeDrop(QEvent* event) {
    if (!OnFileDropped) return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DroppedFile(drag->mimeData()).isEmpty()) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DroppedFile(drop->mimeData());
            if (path.isEmpty()) return false;
            drop->acceptProposedAction();
            app_.Guard([&] { OnFileDropped(path); });
            return true;
        }
        default:
            return false;
    }
}

void Form::HandleActivate() {
    if (OnActivate) OnActivate();
}

void Form::HandleKey(int key) {
    // The screen is the main window's to fill, whichever window of the show has the keyboard.
    Form* screenOwner = OnFullScreenKey || !app_.MainForm() ? this : app_.MainForm();
    if (key == Qt::Key_F11 && screenOwner->OnFullScreenKey) {
        app_.Guard([screenOwner] { screenOwner->OnFullScreenKey(!screenOwner->fullScreen_); });
        return;
    }
    if (key == Qt::Key_Escape && screenOwner->fullScreen_ && screenOwner->OnFullScreenKey && !cancelButton_) {
        app_.Guard([screenOwner] { screenOwner->OnFullScreenKey(false); });
        return;
    }
    Control* target = nullptr;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A control that takes Enter takes it when it has the focus; the default button only
        // when none has it.
        target = defaultButton_;
        const QWidget* focused = window_->focusWidget();
        for (Control* control : controls_) {
            if (control->TakesEnter() && control->Widget() == focused) target = control;
        }
    }
    if (key == Qt::Key_Escape) target = cancelButton_;
    if (target && target->Visible() && target->Enabled()) app_.Guard([target] { target->Press(); });
}

bool Form::PressDefaultButton() {
    if (!defaultButton_ || !defaultButton_->Visible() || !defaultButton_->Enabled()) return false;
    app_.Guard([this] { defaultButton_->Press(); });
    return true;
}

bool Form::TypingFocused() const {
    const QWidget* focused = window_->focusWidget();
    return focused && (qobject_cast<const QPlainTextEdit*>(focused) || qobject_cast<const QLineEdit*>(focused) ||
                       qobject_cast<const QTextEdit*>(focused) || qobject_cast<const QAbstractSpinBox*>(focused));
}

void Form::PaintSurface(const QRegion& widgetRegion, bool systemRequest) {
    if (!systemRequest) return;
    // Nothing drawn and nothing to draw: the form's colour is all there is to show.
    if (surface_.isNull() && !OnPaint) return;
    MakeSurface();
    QRegion region;
    for (const QRect& rect : widgetRegion) region += WidgetToClient(rect);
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

void Form::Present(QPainter& painter, const QRegion& region) {
    if (surface_.isNull()) {
        painter.setClipRegion(region);
        painter.fillRect(region.boundingRect(), color_);
        return;
    }
    const double deviceScale = viewScale_ * client_->devicePixelRatioF();
    // The surface is whole device pixels per design pixel; only a screen between two such
    // densities scales it, smoothly, on its way out.
    if (std::abs(deviceScale - surface_.devicePixelRatio()) > 0.01)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRegion(region);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(client_->size())), surface_);
}

void Form::FlushSurface(const QRect& rect) {
    if (inPaint_ || !client_->isVisible()) return;
    flushing_ = true;
    // A smoothly scaled surface reads a pixel beyond each edge.
    const int margin = viewScale_ == 1.0 ? 0 : 2;
    client_->repaint(ClientToWidget(rect).adjusted(-margin, -margin, margin, margin).intersected(client_->rect()));
    flushing_ = false;
}

}  // namespace toolkit
