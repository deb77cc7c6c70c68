#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Colors.h"
#include "toolkit/Font.h"
#include "toolkit/ModalResult.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QEvent;
class QMenuBar;
class QPainter;
class QPointF;
class QScreen;
class QWidget;

namespace toolkit {

class Application;
class Button;
class Control;
class HintOverlay;
class MenuReveal;

namespace detail {
class ClientArea;
class FormWindow;
}  // namespace detail

/**
 * Single: a window of the client area's size. Sizeable: a window the operator may maximise or
 * size, the client area scaled evenly to fit it (the main window). Dialog: a dialog's frame.
 */
enum class BorderStyle { Single, Dialog, Sizeable };

/** The Qt font for a control's font shown at `viewScale` times its design size. */
QFont ScreenFont(const Font& font, double viewScale);

/** The toolkit's name for a Qt mouse button: any but the right and the middle one is the left. */
MouseButton MouseButtonOf(Qt::MouseButton button);

/**
 * A top-level window of the program: a client area of fixed size (below the menu bar, if the
 * form has one) that holds the controls, and a window surface that the paint handler and the
 * program's direct drawing both act on. Activation belongs to the toolkit, not to the window
 * system, so it behaves the same with or without a window manager.
 *
 * Everything the program says about a form is in design pixels. The form shows them at the
 * application's view scale (larger on a full screen), and keeps its surface at the screen's
 * pixel density, so the same drawing is sharp on any screen. This is the one place design
 * pixels are mapped to the screen.
 */
class Form {
public:
    explicit Form(Application& app);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& App() { return app_; }

    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetColor(const QColor& color);
    const QColor& Color() const { return color_; }
    void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }
    void SetIcon(const QIcon& icon);
    void SetBorderStyle(BorderStyle style);
    /** Places the window in the middle of the screen it is on (again whenever it is rescaled). */
    void CenterOnScreen();

    /**
     * Fills the show's screen (ShowScreen): the client area, without the menu bar, is scaled
     * uniformly to the largest size that fits and centred on black; every form of the
     * application is scaled alike. F11 and Escape ask OnFullScreenKey to change it. Leaving it,
     * the window goes back where it was, maximised if it was.
     */
    void SetFullScreen(bool fullScreen);
    bool FullScreen() const { return fullScreen_; }
    /**
     * The screen a full screen fills, by its name: that screen while it is there, else the
     * window's own. On a full screen the show moves there at once.
     */
    void SetFullScreenOn(const QString& screenName);
    const QString& FullScreenOn() const { return fullScreenOn_; }
    /** The screen the show fills on a full screen, or would fill. */
    QScreen* ShowScreen() const;
    /** The screen the window is on, or the primary one when its own has gone. */
    QScreen* WindowScreen() const;
    /** A line shown over the show for its first seconds on a full screen: how to leave it. */
    void SetFullScreenHint(const QString& hint) { fullScreenHint_ = hint; }
    /** Whether that hint is up now. */
    bool FullScreenHintShown() const;
    /** Whether the menu bar has been brought up over a full screen by the pointer at its top. */
    bool MenuRevealed() const;
    /** Screen pixels per design pixel (before the screen's own device pixel ratio). */
    double ViewScale() const { return viewScale_; }
    /** Device pixels per design pixel of the window surface: 1, 2 or 3. */
    int SurfaceRatio() const;
    /** The cursor over the whole window: crDefault, crArrow, crHourGlass or a registered one. */
    void SetCursor(int cursorId);
    int Cursor() const { return cursor_; }

    /** Shows the form and makes it the active form (its activation handler runs soon after). */
    void Show();
    void Hide();
    bool Visible() const;
    /** Asks the form to close: the close handler decides; closing the main form ends the program. */
    void Close();

    /** Shows the form modally and runs messages until a modal result is set. */
    int ShowModal();
    bool IsModal() const { return modal_; }
    void SetModalResult(int result) { modalResult_ = result; }
    int GetModalResult() const { return modalResult_; }

    /** Drawing straight on the window. What is drawn appears at once, even inside a busy wait. */
    Canvas& WindowCanvas() {
        MakeSurface();
        return *windowCanvas_;
    }
    /** Asks for the paint handler to run at the next message processing. */
    void Invalidate();
    /**
     * The client area as it looks now, the labels and other controls included, in design
     * pixels at the surface's ratio; `area` limits it to part of the client area.
     */
    QImage CaptureClient(const QRect& area = QRect());
    /**
     * Where a client point is on the desktop as the design measures it: desktop pixels divided
     * by the view scale, so a glide moves in design pixels at any scale.
     */
    QPoint ClientToScreen(const QPoint& clientPoint) const;
    /** A desktop point as the design measures it, for the pointer, and back again. */
    QPoint ScreenToPointer(const QPoint& screenPoint) const;
    QPoint PointerToScreen(const QPoint& pointerPoint) const;

    /** A rectangle of the client area in the client widget's own pixels, and a point back. */
    QRect ClientToWidget(const QRect& clientRect) const;
    QPoint WidgetToClient(const QPointF& widgetPoint) const;

    /** The parent of the form's controls. */
    QWidget* ClientWidget();
    /** The top-level window, for the toolkit's menu bar and tests. */
    QWidget* Window();

    /** Each control tells its form when it is made and when it goes, so the form can scale it and give it keys. */
    void ControlCreated(Control* control) { controls_.push_back(control); }
    void ControlDestroyed(Control* control);
    /** The form's controls, in the order they were made. */
    const std::vector<Control*>& Controls() const { return controls_; }

    void SetMenuBar(QMenuBar* menuBar);
    void SetDefaultButton(Button* button) { defaultButton_ = button; }
    void SetCancelButton(Button* button) { cancelButton_ = button; }

    std::function<void()> OnActivate;
    std::function<void()> OnShow;
    std::function<void()> OnPaint;
    std::function<void(CloseAction&)> OnClose;
    /**
     * Asked when the window system's close button (or the desktop) closes the window, before
     * anything closes; false keeps the window open. Close() itself does not ask.
     */
    std::function<bool()> OnCloseQuery;
    std::function<void(MouseButton, int, int)> OnMouseDown;
    /**
     * F11 (to `true` or `false`, the other way round) or Escape on a full screen (`false`),
     * pressed in this window or in any other that has no handler of its own.
     */
    std::function<void(bool)> OnFullScreenKey;
    /**
     * Sees each key pressed in this window before the control with the focus does, so a
     * presenter's remote works whatever has the focus; true when the key was taken. Keys held
     * down and repeating, and keys with Ctrl, Alt or Meta, go straight to the controls.
     */
    std::function<bool(int key)> OnKeyPreview;
    /** Presses the default button, as Enter would; false when there is none to press. */
    bool PressDefaultButton();
    /** Whether the control with the focus is one that types text (the name list's editor). */
    bool TypingFocused() const;
    /**
     * The surface was made again at another ratio (a full screen, another screen): what was
     * drawn on it is kept, scaled, until the program draws it afresh.
     */
    std::function<void()> OnRatioChange;
    /** The view scale changed: a full screen, a maximised or sized window, or back. */
    std::function<void()> OnViewScaleChange;
    /**
     * The program speaks another language now (Application::SetLanguage): the form shows its
     * texts again in it. Whatever it is doing goes on.
     */
    std::function<void()> OnLanguageChange;
    /**
     * A file dragged from the desktop and dropped anywhere on the window, its path; without a
     * handler the window takes no drops.
     */
    std::function<void(const QString& path)> OnFileDropped;
    /**
     * Takes a drag or drop event of the window or of one of its controls: a single local file is
     * accepted and, once dropped, handed to OnFileDropped. True when the event was the form's.
     */
    bool TakeDrop(QEvent* event);

private:
    friend class Application;
    friend class detail::ClientArea;
    friend class detail::FormWindow;
    void HandleActivate();
    /** Every control takes its font again (another language draws some scripts with other faces), then
     * OnLanguageChange. */
    void LanguageChanged();
    void HandleKey(int key);
    void PaintSurface(const QRegion& region, bool systemRequest);
    void FlushSurface(const QRect& rect);
    bool RunCloseHandler();
    /** Shows the form at `viewScale`, its controls and surface with it. */
    void ApplyViewScale(double viewScale);
    /** Makes the surface again when the screen's density changed; true when it did. */
    bool MatchSurfaceToScreen();
    /** The surface, filled with the form's colour, the first time anything draws on it. */
    void MakeSurface();
    void Present(QPainter& painter, const QRegion& region);
    void ShowOnWholeScreen();
    /** Fits the show to its screen again (another screen chosen, or its screen gone) and fills it. */
    void RefitFullScreen();
    /** Back from a full screen: where the window was, at the size it had, maximised if it was. */
    void ShowWindowedAgain();
    void PlaceClient();
    /** Whether the client area is placed by hand rather than by the window's layout. */
    bool HandPlaced() const { return fullScreen_ || sizeable_; }
    void PlaceClientByHand();
    void PlaceClientInLayout();
    /** A sizeable window: the view scale follows the room below the menu bar. */
    void FollowWindowSize();
    /** The window's size at view scale 1: the client area and the menu bar above it. */
    QSize NormalWindowSize() const;
    int MenuBarHeight(int windowWidth) const;
    void WindowResized();
    void ColorMargins();
    void ScreenRemoved(QScreen* screen);
    QRect WidgetToClient(const QRect& widgetRect) const;

    Application& app_;
    std::unique_ptr<detail::FormWindow> window_;
    detail::ClientArea* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::vector<Control*> controls_;
    QSize designSize_;
    double viewScale_ = 1.0;
    bool fullScreen_ = false;
    bool sizeable_ = false;
    bool centred_ = false;
    QString fullScreenOn_;
    QString fullScreenHint_;
    /** Where the window was before it filled a screen. */
    struct WindowedPlace {
        QRect geometry;
        bool maximized = false;
        QPointer<QScreen> screen;
    };
    WindowedPlace windowed_;
    std::unique_ptr<MenuReveal> menuReveal_;
    std::unique_ptr<HintOverlay> hint_;
    // A dialog that only holds controls never draws on its surface: it is made on first use.
    QImage surface_;
    int surfaceRatio_ = 1;
    std::unique_ptr<Canvas> windowCanvas_;
    QColor color_ = kSilver;
    Font font_;
    Button* defaultButton_ = nullptr;
    Button* cancelButton_ = nullptr;
    int cursor_ = 0;
    bool modal_ = false;
    int modalResult_ = mrNone;
    bool inPaint_ = false;
    bool flushing_ = false;
};

}  // namespace toolkit
