#pragma once

#include "toolkit/Font.h"
#include "toolkit/ModalResult.h"

#include <QRect>

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace toolkit {

class Form;

/**
 * The part every control shares: a place in its form's client area, visibility, enabled
 * state, font, cursor and mouse-down event. The control owns its Qt widget.
 */
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    /** Bounds in the design's pixels; the form maps them to the screen at its view scale. */
    virtual void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    QRect BoundsRect() const;
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);

    void SetVisible(bool visible);
    /** The control's own setting, whether or not its form is showing. */
    bool Visible() const { return visible_; }
    void SetEnabled(bool enabled);
    bool Enabled() const;

    virtual void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }

    /** A cursor number: crDefault, crArrow, crHourGlass or one the program registered. */
    void SetCursor(int cursorId);
    int Cursor() const { return cursor_; }

    void BringToFront();
    void SetFocus();

    /** A control that only shows something lets the mouse through to what lies under it. */
    void SetMouseTransparent(bool transparent);

    Form& Owner() { return owner_; }
    const Form& Owner() const { return owner_; }
    QWidget* Widget() { return widget_.get(); }
    const QWidget* Widget() const { return widget_.get(); }

    /**
     * Whether Enter presses this control when it has the keyboard, rather than the form's
     * default button; Press() is what Enter then does.
     */
    virtual bool TakesEnter() const { return false; }
    virtual void Press() {}

    std::function<void(MouseButton, int, int)> OnMouseDown;

    /** Places the widget and sizes its font again for the form's view scale. */
    virtual void ApplyViewScale();

protected:
    Control(Form& owner, std::unique_ptr<QWidget> widget);
    void Dispatch(const std::function<void()>& handler);
    /** Device pixels per design pixel where the control is shown: view scale times the screen's ratio. */
    double DeviceScale() const;

private:
    class MouseFilter;

    void ApplyFont();

    Form& owner_;
    std::unique_ptr<QWidget> widget_;
    std::unique_ptr<QObject> filter_;
    Font font_;
    bool ownFont_ = false;
    QRect bounds_;
    bool visible_ = true;
    int cursor_ = 0;
};

}  // namespace toolkit
