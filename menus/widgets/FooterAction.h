#pragma once
// The four face buttons the menus name, and what a footer button does when its button is
// pressed. The menu screens' actions (OK, CANCEL, SELECT, BACK) implement FooterAction.

#include <string>

namespace tv {

enum class PadButton { A, B, X, Y };

class FooterAction {
public:
    virtual ~FooterAction() = default;
    virtual std::string label() const = 0;
    virtual void perform() = 0;
};

}  // namespace tv
