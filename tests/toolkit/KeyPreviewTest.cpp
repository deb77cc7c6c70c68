// A presenter's remote: a form sees its keys before its focused control does, a box takes its
// answer from the remote, and the black screen lifts at any key or click.
#include "ToolkitHarness.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/QtServices.h"
#include "toolkit/Timer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using testing_support::ToolkitHarness;

// Only a press is sent, with no text; the caller sends any release it needs.
void Send(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(target, &press);
}

/** Does `action` `ms` into whatever loop runs next, as the operator would. */
class Later {
public:
    // The timer runs on the application's scheduler, so the action fires inside whatever loop is
    // pumping at the time, including a modal one. The lambda captures this, so a Later must stay
    // where it was built for as long as its timer can fire.
    Later(toolkit::Application& app, int ms, std::function<void()> action) : timer_(app.GetScheduler(), ms) {
        timer_.OnTimer = [this, action = std::move(action)] {
            // Disabling the timer before the action runs makes the action run once, even when it
            // opens or waits on a nested loop.
            timer_.SetEnabled(false);
            action();
        };
        timer_.SetEnabled(true);
    }

private:
    toolkit::Timer timer_;
};

TEST(KeyPreview, TheFormSeesAKeyBeforeItsFocusedButtonAndMayLeaveItThere) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    toolkit::Button button(form);
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    form.Show();
    button.SetFocus();
    // A vector, not a QList: Qt compares two empty lists by handing memcmp a null pointer.
    std::vector<int> previewed;
    // Returning true takes the key away from the control. Only Space is taken, so PageDown is seen
    // here and still reaches the button.
    form.OnKeyPreview = [&](int key) {
        previewed.push_back(key);
        return key == Qt::Key_Space;
    };
    // Keys go to the focused widget itself, so any preview has to come from the form intercepting
    // them on their way there.
    QWidget* focused = form.Window()->focusWidget();
    ASSERT_NE(focused, nullptr);

    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        bool previewed;
    };
    // A repeating key and keys with Ctrl or Alt are expected never to reach the preview.
    const Case cases[] = {
        {"a plain key", Qt::Key_Space, Qt::NoModifier, false, true},
        {"another key, left to the control", Qt::Key_PageDown, Qt::NoModifier, false, true},
        {"a key held down and repeating", Qt::Key_Space, Qt::NoModifier, true, false},
        {"a key with Ctrl", Qt::Key_B, Qt::ControlModifier, false, false},
        {"a key with Alt", Qt::Key_B, Qt::AltModifier, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        previewed.clear();
        Send(focused, c.key, c.modifiers, c.autoRepeat);
        EXPECT_EQ(previewed, c.previewed ? std::vector<int>{c.key} : std::vector<int>{}) << "seen once, by the form";
    }
    // The Space release is sent without a press; with the press taken by the form, the button gets
    // no click from it.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &release);
    EXPECT_EQ(clicks, 0) << "the Space the form took never reached the button";
}

TEST(KeyPreview, ARemoteAnswersABoxWithItsDefaultAndAQuestionThatEndsSomethingDefaultsToNo) {
    struct Case {
        const char* what;
        bool risky;
        int key;
        bool answer;
    };
    const Case cases[] = {
        {"Page Down answers Yes", false, Qt::Key_PageDown, true},
        {"Right answers Yes", false, Qt::Key_Right, true},
        {"Page Down on a risky question answers No", true, Qt::Key_PageDown, false},
        {"Right on a risky question answers No", true, Qt::Key_Right, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh harness. A real QtMessageService replaces the harness's box
        // service, while the other harness services are reused.
        ToolkitHarness toolkit;
        toolkit::QtMessageService boxes;
        toolkit::Application app({&toolkit.clock, &boxes, &toolkit.fileDialogs, &toolkit.cursor, &toolkit.audio});
        boxes.Attach(app);
        std::optional<QString> offered;
        // Firing 100 ms in, the action runs inside the box's modal loop. It records the default
        // button's text and sends the key to the box's focused widget, or to the box when nothing
        // has focus.
        Later remote(app, 100, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            offered = box->defaultButton() ? box->defaultButton()->text() : QString();
            Send(box->focusWidget() ? box->focusWidget() : box, c.key);
        });
        const bool answer = c.risky ? app.ConfirmRisky(QStringLiteral("Stop this draw?"))
                                    : app.Confirm(QStringLiteral("Draw again?"));
        EXPECT_EQ(answer, c.answer);
        ASSERT_TRUE(offered.has_value()) << "the box never came up";
        // Any '&' mnemonic marker is stripped before the button text is compared.
        EXPECT_EQ(QString(*offered).remove(QLatin1Char('&')), c.risky ? QStringLiteral("No") : QStringLiteral("Yes"));
    }
}

TEST(BlackScreen, CoversTheFormsScreenUntilAnyKeyOrAClickAndThenGivesTheFormItsTurnAgain) {
    struct Case {
        const char* what;
        bool click;
        int key;
    };
    const Case cases[] = {
        {"a click", true, 0},
        {"Page Up", false, Qt::Key_PageUp},
        {"Escape", false, Qt::Key_Escape},
        {"B", false, Qt::Key_B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToolkitHarness toolkit;
        toolkit::Form form(toolkit.app);
        int activations = 0;
        form.OnActivate = [&] { ++activations; };
        form.Show();
        // Activations from the form's own Show are cleared, so only the one after the black screen
        // is counted.
        activations = 0;
        std::optional<QRect> covered;
        bool shownMeanwhile = false;
        // The lift fires 5000 ms in, while the black screen's loop is running, and records the
        // covered rectangle and whether the screen reported itself shown at that moment.
        Later lift(toolkit.app, 5000, [&] {
            QWidget* black = QApplication::activeModalWidget();
            ASSERT_NE(black, nullptr);
            covered = black->geometry();
            shownMeanwhile = toolkit.app.BlackScreenShown();
            if (c.click) {
                QMouseEvent click(QEvent::MouseButtonPress, QPointF(10, 10), black->mapToGlobal(QPointF(10, 10)),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(black, &click);
            } else {
                Send(black, c.key);
            }
        });
        const toolkit::Tick before = toolkit.clock.TickCount();
        toolkit.app.ShowBlackScreen(&form);
        // ShowBlackScreen returns only once the screen is lifted, so at least 5000 ticks must have
        // passed.
        EXPECT_GE(toolkit.clock.TickCount() - before, 5000u) << "it stayed until lifted";
        ASSERT_TRUE(covered.has_value());
        EXPECT_EQ(*covered, form.Window()->screen()->geometry());
        EXPECT_TRUE(shownMeanwhile);
        EXPECT_FALSE(toolkit.app.BlackScreenShown());
        EXPECT_EQ(activations, 1) << "the form that was active goes on, as after a box";
    }
}

}  // namespace
