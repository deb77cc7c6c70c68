/*
 * Checks when the toolkit activates its forms and what closing them does. Showing a form activates
 * it. Closing a modal form or a message box activates the form below again. An OnClose handler's
 * CloseAction decides whether a form hides, ends the application or stays open. Enter and Escape
 * press the focused, default or cancel button. Each test builds its own ToolkitHarness on a
 * virtual clock, so timers on its scheduler fire only while ShowModal or Run waits, and they stand
 * in for the operator. ActivationLog records, in order, which watched form's OnActivate ran.
 */
#include "ToolkitHarness.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::ToolkitHarness;

// Activation belongs to the toolkit, so these hold with any window system or none (the tests
// run on Qt's offscreen screen, where the window system never re-activates anything).

struct ActivationLog {
    // One entry per activation, so a form activated twice appears twice.
    std::vector<std::string> entries;
    void Watch(toolkit::Form& form, const std::string& name) {
        // Replaces any handler the form already had. `name` is captured by value so the lambda
        // does not depend on the caller's string.
        form.OnActivate = [this, name] { entries.push_back(name); };
    }
};

TEST(Activation, ShowingAFormActivatesIt) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    ActivationLog log;
    log.Watch(form, "main");
    form.Show();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"main"}));
    EXPECT_EQ(toolkit.app.ActiveForm(), &form);
    // The form is already the active one, so the log must not grow.
    form.Show();
    EXPECT_EQ(log.entries.size(), 1u) << "showing the active form again is no new activation";
}

TEST(Activation, TheFormBelowIsActivatedAgainWhenAModalFormCloses) {
    ToolkitHarness toolkit;
    toolkit::Form main(toolkit.app), dialog(toolkit.app);
    ActivationLog log;
    log.Watch(main, "main");
    log.Watch(dialog, "dialog");
    main.Show();

    // Nothing else ends the modal loop in this test: 100 ms into its wait the timer sets the
    // result that makes ShowModal return.
    toolkit::Timer closer(toolkit.app.GetScheduler(), 100);
    closer.OnTimer = [&] { dialog.SetModalResult(toolkit::mrOk); };
    closer.SetEnabled(true);
    EXPECT_EQ(dialog.ShowModal(), toolkit::mrOk);
    // The first "main" comes from Show. "dialog" comes from ShowModal. The last "main" is the
    // re-activation after the dialog closes.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"main", "dialog", "main"}));
    EXPECT_EQ(toolkit.app.ActiveForm(), &main);
    EXPECT_FALSE(dialog.Visible());
}

TEST(Activation, TheActiveFormIsActivatedAgainWhenAMessageBoxCloses) {
    ToolkitHarness toolkit;
    toolkit::Form main(toolkit.app), dialog(toolkit.app);
    ActivationLog log;
    log.Watch(main, "main");
    main.Show();
    int dialogActivations = 0;
    dialog.OnActivate = [&] {
        // The dialog asks a question the first time it is activated, then closes itself.
        if (++dialogActivations == 1) {
            // This runs inside ShowModal, so the answer it consumes had to be queued beforehand.
            EXPECT_FALSE(toolkit.app.Confirm(QStringLiteral("Draw again?")));
            // Set on the first activation only. The second activation comes after the message box
            // closes and must not ask again with no answer left.
            dialog.SetModalResult(toolkit::mrCancel);
        }
    };
    // Queued before ShowModal because the question is asked during it. Confirm takes false from
    // here.
    toolkit.messages.answers = {false};
    EXPECT_EQ(dialog.ShowModal(), toolkit::mrCancel);
    EXPECT_EQ(dialogActivations, 2) << "closing the question box re-activates the dialog";
    EXPECT_EQ(toolkit.messages.questions, QStringList{QStringLiteral("Draw again?")});
    // The message box re-activated the dialog, not main, so main only has its Show and the
    // activation after the dialog closes.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"main", "main"}));

    // With no modal form open, the message box's close re-activates the active form, which is
    // main, adding a third entry.
    toolkit.app.ShowError(QStringLiteral("Oops"));
    EXPECT_EQ(log.entries.size(), 3u);
}

TEST(Activation, AnActivationHandlerMayRunALoopOfItsOwnAndIgnoreNestedActivations) {
    // The pattern of the battle loop: the first activation loops until the form closes, and
    // the re-activations after dialogs return at once.
    ToolkitHarness toolkit;
    toolkit::Form main(toolkit.app), dialog(toolkit.app);
    // Made the main form so that main.Close() terminates the application, which is what ends the
    // handler's loop.
    toolkit.app.SetMainForm(&main);
    bool looping = false;
    int passes = 0, nested = 0;
    main.OnActivate = [&] {
        // The dialog opened at 100 ms runs inside this loop's ProcessMessages, and its closing
        // re-activates main. That nested call must return at once, otherwise a second loop would
        // run inside the first.
        if (looping) {
            ++nested;
            return;
        }
        looping = true;
        while (!toolkit.app.Terminated()) {
            toolkit.app.ProcessMessages();
            ++passes;
            // Each pass waits with a deadline only 10 ms ahead, so the loop keeps running until
            // the closer fires at 300 ms. That gives the many passes checked at the end.
            toolkit.app.WaitForWork(toolkit.clock.TickCount() + 10);
        }
        looping = false;
    };
    // Separate timers, because a timer cannot fire again while its handler shows the dialog.
    toolkit::Timer opener(toolkit.app.GetScheduler(), 100), answerer(toolkit.app.GetScheduler(), 150),
        closer(toolkit.app.GetScheduler(), 300);
    int step = 0;
    opener.OnTimer = [&] {
        // Disabled before ShowModal so the opener cannot open the dialog again once it returns.
        opener.SetEnabled(false);
        ++step;
        dialog.ShowModal();
    };
    answerer.OnTimer = [&] {
        answerer.SetEnabled(false);
        ++step;
        // At 150 ms the answerer ends the dialog that the opener's ShowModal is still running.
        dialog.SetModalResult(toolkit::mrOk);
    };
    closer.OnTimer = [&] {
        ++step;
        // The closer stays enabled. `step` reaching exactly 3 shows it fired only once, because
        // Close on the main form ends Run.
        main.Close();
    };
    opener.SetEnabled(true);
    answerer.SetEnabled(true);
    closer.SetEnabled(true);
    // Run shows main. Its first activation keeps control inside the handler's loop until the
    // closer's Close at 300 ms.
    toolkit.app.Run(main);
    // Exactly one nested activation, the one from the dialog closing.
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(step, 3);
    EXPECT_TRUE(toolkit.app.Terminated());
    EXPECT_FALSE(looping);
    EXPECT_GT(passes, 10);
}

TEST(Closing, WhatTheCloseHandlerDecides) {
    struct Case {
        const char* name;
        bool isMain;
        toolkit::CloseAction decision;
        bool terminates;
        bool staysVisible;
    };
    const Case cases[] = {
        {"main form, default", true, toolkit::CloseAction::Free, true, false},
        {"main form, refused", true, toolkit::CloseAction::None, false, true},
        {"other form, default", false, toolkit::CloseAction::Hide, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolkitHarness toolkit;
        toolkit::Form form(toolkit.app);
        if (c.isMain) toolkit.app.SetMainForm(&form);
        // Captures the action the toolkit proposes before any handler changes it.
        toolkit::CloseAction offered = toolkit::CloseAction::None;
        form.OnClose = [&](toolkit::CloseAction& action) {
            offered = action;
            // Only the refusing case overrides the proposal. The other cases keep the toolkit's
            // default, which is what `decision` names for them.
            if (c.decision == toolkit::CloseAction::None) action = toolkit::CloseAction::None;
        };
        form.Show();
        form.Close();
        // In the refusing case the proposal is the main form's default, not None, so it is not
        // compared.
        if (c.decision != toolkit::CloseAction::None) {
            EXPECT_EQ(offered, c.decision);
        }
        EXPECT_EQ(toolkit.app.Terminated(), c.terminates);
        EXPECT_EQ(form.Visible(), c.staysVisible);
    }
}

TEST(Closing, AModalFormClosedByItsCloseButtonEndsWithCancelUnlessItsHandlerRefuses) {
    ToolkitHarness toolkit;
    toolkit::Form dialog(toolkit.app);
    int closeRequests = 0;
    dialog.OnClose = [&](toolkit::CloseAction& action) {
        // Only the first request is refused. The timer stays enabled and sends Close again, and
        // the accepted second request ends ShowModal with mrCancel.
        if (++closeRequests == 1) action = toolkit::CloseAction::None;
    };
    toolkit::Timer closer(toolkit.app.GetScheduler(), 100);
    closer.OnTimer = [&] { dialog.Close(); };
    closer.SetEnabled(true);
    EXPECT_EQ(dialog.ShowModal(), toolkit::mrCancel);
    EXPECT_EQ(closeRequests, 2);
}

TEST(Buttons, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
    struct Case {
        int key;
        int expected;
    };
    // Return is expected to reach the default button (mrOk) and Escape the cancel button
    // (mrCancel).
    for (const auto& c : {Case{Qt::Key_Return, toolkit::mrOk}, Case{Qt::Key_Escape, toolkit::mrCancel}}) {
        ToolkitHarness toolkit;
        toolkit::Form dialog(toolkit.app);
        toolkit::Button ok(dialog), cancel(dialog);
        ok.SetDefault(true);
        ok.SetModalResult(toolkit::mrOk);
        cancel.SetCancel(true);
        cancel.SetModalResult(toolkit::mrCancel);
        int clicks = 0;
        // One counter serves both buttons. Exactly one click shows that only the expected button
        // was pressed.
        ok.OnClick = cancel.OnClick = [&] { ++clicks; };
        dialog.OnActivate = [&] {
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
            // The key goes to the window once the modal dialog is active, with no button focused.
            // The pressed button's modal result then ends ShowModal.
            QCoreApplication::sendEvent(dialog.Window(), &press);
        };
        EXPECT_EQ(dialog.ShowModal(), c.expected) << "key " << c.key;
        EXPECT_EQ(clicks, 1);
    }
}

TEST(Buttons, EnterPressesTheFocusedButtonAndTheDefaultOnlyWhenNoButtonHasTheFocus) {
    // After File > Open... the start button has the focus; in Today's Players, Enter on Cancel
    // or New Players must not press OK and start the battle.
    enum Focus { None, OnOk, OnOther, OnCancel };
    struct Case {
        const char* name;
        Focus focus;
        const char* pressed;
    };
    // Only with no button focused, or with the default itself focused, does Enter reach the
    // default button.
    const Case cases[] = {
        {"no button focused", None, "ok"},
        {"the default focused", OnOk, "ok"},
        {"another button focused", OnOther, "other"},
        {"the cancel button focused", OnCancel, "cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolkitHarness toolkit;
        toolkit::Form dialog(toolkit.app);
        toolkit::Button ok(dialog), other(dialog), cancel(dialog);
        ok.SetDefault(true);
        cancel.SetCancel(true);
        QString pressed;
        ok.OnClick = [&] { pressed += QStringLiteral("ok"); };
        other.OnClick = [&] { pressed += QStringLiteral("other"); };
        cancel.OnClick = [&] { pressed += QStringLiteral("cancel"); };
        dialog.Show();
        toolkit::Button* focused = c.focus == OnOk       ? &ok
                                   : c.focus == OnOther  ? &other
                                   : c.focus == OnCancel ? &cancel
                                                         : nullptr;
        // With a focused button the key goes to that button's widget, otherwise to the form's
        // window.
        QWidget* receiver = dialog.Window();
        if (focused) {
            focused->SetFocus();
            receiver = focused->Widget();
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &press);
        // `pressed` concatenates every click, so two presses, such as "otherok", fail the
        // comparison.
        EXPECT_EQ(pressed, QString::fromLatin1(c.pressed));
    }
}

}  // namespace
