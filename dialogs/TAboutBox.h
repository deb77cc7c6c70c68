#pragma once

#include "toolkit/Form.h"

namespace dialogs {

/** The About dialog; created once at start-up and reused. */
class TAboutBox final : public toolkit::Form {
public:
    explicit TAboutBox(toolkit::Application& app);
};

}  // namespace dialogs
