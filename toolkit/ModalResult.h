#pragma once

namespace toolkit {

/** Values a modal form ends with; 0 keeps it open. */
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

enum class MouseButton { Left, Right, Middle };

/** What closing a form does; a close handler may change it. */
enum class CloseAction { None, Hide, Free };

}  // namespace toolkit
