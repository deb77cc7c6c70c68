#pragma once

#include "toolkit/Form.h"

namespace dialogs {

/** The Today's Players dialog; created once at start-up and reused. */
class TProfilesDlg final : public toolkit::Form {
public:
    explicit TProfilesDlg(toolkit::Application& app);
};

}  // namespace dialogs
