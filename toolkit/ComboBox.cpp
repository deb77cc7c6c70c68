/*
 * Wraps a QComboBox as a toolkit control. The program fills and chooses items with the combo's
 * signals blocked, and only the widget's activated signal, which comes from the operator, reaches
 * OnChange through Dispatch.
 */
#include "toolkit/ComboBox.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace toolkit {

namespace {
// The casts hold because the constructor always hands Control a QComboBox.
QComboBox* AsCombo(QWidget* widget) { return static_cast<QComboBox*>(widget); }
const QComboBox* AsCombo(const QWidget* widget) { return static_cast<const QComboBox*>(widget); }
}  // namespace

ComboBox::ComboBox(Form& owner) : Control(owner, std::make_unique<QComboBox>()) {
    // Long items (a column's header, a sheet's name) are shown whole in the list, cut in the box.
    AsCombo(Widget())->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // activated fires for each choice the operator makes, even when the item chosen is the one
    // already chosen.
    QObject::connect(AsCombo(Widget()), &QComboBox::activated, [this](int) {
        if (OnChange) Dispatch(OnChange);
    });
}

void ComboBox::SetItems(const QStringList& items) {
    const QSignalBlocker quiet(Widget());
    AsCombo(Widget())->clear();
    AsCombo(Widget())->addItems(items);
}

QStringList ComboBox::Items() const {
    QStringList items;
    const QComboBox* combo = AsCombo(Widget());
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

int ComboBox::ItemIndex() const { return AsCombo(Widget())->currentIndex(); }

void ComboBox::SetItemIndex(int index) {
    const QSignalBlocker quiet(Widget());
    AsCombo(Widget())->setCurrentIndex(index);
}

}  // namespace toolkit
