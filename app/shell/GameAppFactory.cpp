/*
 * Makes the real parts that need graphics or sound. GameApp asks for them during create and owns
 * what comes back, apart from the menu resources, which are passed on to the menu manager.
 */
#include "app/shell/GameAppFactory.h"

#include "menus/framework/MenuResources.h"
#include "platform/gfx/ShaderProgram.h"
#include "view/audio/AudioService.h"
#include "view/match/MatchView.h"

namespace tv {

std::unique_ptr<ShaderProgram> GameAppFactory::createFlatShader() {
    return std::make_unique<ShaderProgram>(ShaderProgram::createFlatShader());
}

std::unique_ptr<MatchDisplay> GameAppFactory::createMatchView(GameCore& core, GameCamera& camera,
                                                              ShaderProgram* flatShader, bool virtualPadOnly,
                                                              OnScreenControls* onScreenControls) {
    // The context carries plain pointers, so no ownership passes to the view; onScreenControls is
    // null when GameApp made no such controls.
    MatchView::Context context;
    context.core = &core;
    context.camera = &camera;
    context.flatShader = flatShader;
    context.virtualPadOnly = virtualPadOnly;
    context.onScreenControls = onScreenControls;
    return std::make_unique<MatchView>(context);
}

std::unique_ptr<AudioService> GameAppFactory::createAudioService() { return std::make_unique<AudioService>(); }

std::unique_ptr<MenuResources> GameAppFactory::createMenuResources() { return MenuResources::load(); }

}  // namespace tv
