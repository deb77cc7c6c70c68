#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Font.h"
#include "toolkit/ModalResult.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>

#include <functional>
#include <memory>

class QMenuBar;
class QWidget;

namespace toolkit {

class Application;
class Button;

namespace detail {
class ClientArea;
class FormWindow;
}  // namespace detail

enum class BorderStyle { Single, Dialog };

/**
 * A top-level window of the program: a client area of fixed size (below the menu bar, if the
 * form has one) that holds the controls, and a window surface that the paint handler and the
 * program's direct drawing both act on. Activation belongs to the toolkit, not to the window
 * system, so it behaves the same with or without a window manager.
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
    /** Places the window in the middle of the screen it is on. */
    void CenterOnScreen();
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
    Canvas& WindowCanvas() { return *windowCanvas_; }
    /** Asks for the paint handler to run at the next message processing. */
    void Invalidate();
    /** The client area as it looks now, the labels and other controls included. */
    QImage CaptureClient();
    QPoint ClientToScreen(const QPoint& clientPoint) const;

    /** The parent of the form's controls. */
    QWidget* ClientWidget();
    /** The top-level window, for the toolkit's menu bar and tests. */
    QWidget* Window();

    void SetMenuBar(QMenuBar* menuBar);
    void SetDefaultButton(Button* button) { defaultButton_ = button; }
    void SetCancelButton(Button* button) { cancelButton_ = button; }

    std::function<void()> OnActivate;
    std::function<void()> OnShow;
    std::function<void()> OnPaint;
    std::function<void(CloseAction&)> OnClose;
    std::function<void(MouseButton, int, int)> OnMouseDown;

private:
    friend class Application;
    friend class detail::ClientArea;
    friend class detail::FormWindow;
    void HandleActivate();
    void HandleKey(int key);
    void PaintSurface(const QRegion& region, bool systemRequest);
    void FlushSurface(const QRect& rect);
    bool RunCloseHandler();

    Application& app_;
    std::unique_ptr<detail::FormWindow> window_;
    detail::ClientArea* client_ = nullptr;
    QImage surface_;
    std::unique_ptr<Canvas> windowCanvas_;
    QColor color_{0xc0, 0xc0, 0xc0};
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
