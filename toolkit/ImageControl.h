#pragma once

#include "toolkit/Control.h"
#include "toolkit/Picture.h"

namespace toolkit {

/** Shows a picture (or nothing); an empty image control is a transparent mouse target. */
class ImageControl final : public Control {
public:
    explicit ImageControl(Form& owner);

    Picture& GetPicture() { return picture_; }
    /** Call after changing the picture, so the control shows the change. */
    void PictureChanged();
    void SetStretch(bool stretch);

private:
    class View;
    Picture picture_;
    bool stretch_ = false;
};

}  // namespace toolkit
