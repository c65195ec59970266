#pragma once
// The menus' resources: the skin with its fonts and the menu background. The desktop loads
// them from the built-in files; tests give stand-ins that need no GL.

namespace tv {

class MenuResources {
public:
    virtual ~MenuResources() = default;
    virtual void dispose() {}
};

}  // namespace tv
