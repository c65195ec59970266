#pragma once
// A label that knows whether it has the keyboard focus (it or an ancestor holds it).

#include "ui/widgets/Label.h"

namespace tv {

class FocusLabel : public ui::Label {
public:
    using ui::Label::Label;

    virtual bool isFocused() const;
};

}  // namespace tv
