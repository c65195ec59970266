#pragma once
// The program's side of the application life cycle. The desktop application calls these on
// its one thread: create once, then resize with the first drawable size, then render once
// per frame; resize when the drawable size changes; pause and resume around minimising;
// pause and dispose once at the end.

namespace tv {

class ApplicationListener {
public:
    virtual ~ApplicationListener() = default;
    virtual void create() = 0;
    virtual void render() = 0;
    virtual void resize(int width, int height) = 0;  // drawable size, pixels
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void dispose() = 0;
};

}  // namespace tv
