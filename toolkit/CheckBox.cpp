/*
 * Wraps a QCheckBox: an operator's click reaches OnClick through Dispatch, while SetChecked sets
 * the box from code with the widget's signals blocked.
 */
#include "toolkit/CheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace toolkit {

namespace {
QCheckBox* AsCheck(QWidget* widget) { return static_cast<QCheckBox*>(widget); }
const QCheckBox* AsCheck(const QWidget* widget) { return static_cast<const QCheckBox*>(widget); }
}  // namespace

CheckBox::CheckBox(Form& owner) : Control(owner, std::make_unique<QCheckBox>()) {
    QObject::connect(AsCheck(Widget()), &QCheckBox::clicked, [this](bool) {
        if (OnClick) Dispatch(OnClick);
    });
}

void CheckBox::SetCaption(const QString& caption) { AsCheck(Widget())->setText(caption); }

void CheckBox::SetChecked(bool checked) {
    // The blocker also quiets toggled and stateChanged for this change, so no listener reacts to a
    // value set from code.
    const QSignalBlocker quiet(Widget());
    AsCheck(Widget())->setChecked(checked);
}

bool CheckBox::Checked() const { return AsCheck(Widget())->isChecked(); }

}  // namespace toolkit
