#pragma once

#include "toolkit/Form.h"

namespace dialogs {

/** The Winner dialog; created once at start-up and reused. */
class TWinnerDlg final : public toolkit::Form {
public:
    explicit TWinnerDlg(toolkit::Application& app);
};

}  // namespace dialogs
