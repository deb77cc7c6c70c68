#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QMenu;
class QMenuBar;
class QPoint;
class QWidget;
class QWindow;

namespace toolkit {

/**
 * The way out of a full screen, shown when it is looked for: the pointer at the window's top
 * edge brings up the menu bar over the show, and the bar goes again once the pointer has left
 * it and none of its menus is open. The show underneath does not move.
 */
class MenuReveal final : public QObject {
public:
    /** How close to the top edge, in the window's pixels, the pointer brings the bar up. */
    static constexpr int kEdge = 3;

    MenuReveal(QWidget& window, QMenuBar& bar);
    ~MenuReveal() override;

    /** On while the window fills the screen; off hides nothing, the window shows its bar itself. */
    void SetActive(bool active);
    bool Active() const { return active_; }
    bool Revealed() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PointerAt(const QPoint& windowPoint);
    void PointerGone();
    bool MenuOpen() const;
    void Watch();

    QWidget& window_;
    QMenuBar& bar_;
    QPointer<QWindow> watched_;
    std::vector<QPointer<QMenu>> menus_;
    bool active_ = false;
};

}  // namespace toolkit
