#pragma once
// Makes the parts of the application that need a GL context or a sound device: the flat
// shader, the match view, the audio service and the menus' resources. The desktop uses this
// class as it is; tests derive from it to run the whole shell headless.

#include <memory>

namespace tv {

class AudioService;
class GameCamera;
class GameCore;
class MatchDisplay;
class MenuResources;
class OnScreenControls;
class ShaderProgram;

class GameAppFactory {
public:
    virtual ~GameAppFactory() = default;

    // The one flat-colour program every shape renderer of the game draws with. Throws
    // std::runtime_error "couldn't compile shader: " + the compiler's log.
    virtual std::unique_ptr<ShaderProgram> createFlatShader();
    // onScreenControls may be null (none made); the view draws them when there are any.
    virtual std::unique_ptr<MatchDisplay> createMatchView(GameCore& core, GameCamera& camera, ShaderProgram* flatShader,
                                                          bool virtualPadOnly, OnScreenControls* onScreenControls);
    // Silent, never failing, when there is no sound device.
    virtual std::unique_ptr<AudioService> createAudioService();
    // Throws std::runtime_error naming a missing or damaged file.
    virtual std::unique_ptr<MenuResources> createMenuResources();
};

}  // namespace tv
