#pragma once

#include "toolkit/Control.h"

#include <QString>

#include <functional>

namespace toolkit {

/** A box with a caption that the operator ticks or clears. "&" marks its access letter. */
class CheckBox final : public Control {
public:
    explicit CheckBox(Form& owner);

    void SetCaption(const QString& caption);
    void SetChecked(bool checked);
    bool Checked() const;

    /** The operator ticked or cleared it. */
    std::function<void()> OnClick;
};

}  // namespace toolkit
