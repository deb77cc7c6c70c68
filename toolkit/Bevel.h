#pragma once

#include "toolkit/Control.h"

namespace toolkit {

enum class BevelStyle { Lowered, Raised };

/** A framed, bevelled box around other controls. */
class Bevel final : public Control {
public:
    explicit Bevel(Form& owner);
    void SetStyle(BevelStyle style);
    /** The frame's lines grow with the show, so a bevel on a full screen is not a hairline. */
    void ApplyViewScale() override;
};

}  // namespace toolkit
