#pragma once

#include "toolkit/Control.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace toolkit {

/** A drop-down list to choose one of its items from. */
class ComboBox final : public Control {
public:
    explicit ComboBox(Form& owner);

    /** Replaces the items; the first is chosen (none when there are none). Tells nobody. */
    void SetItems(const QStringList& items);
    QStringList Items() const;
    /** The chosen item's number, -1 for none. */
    int ItemIndex() const;
    /** Chooses item `index` (-1 for none) without telling OnChange: only the operator's choices are told. */
    void SetItemIndex(int index);

    /** The operator chose an item. */
    std::function<void()> OnChange;
};

}  // namespace toolkit
