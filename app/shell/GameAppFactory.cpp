#include "app/shell/GameAppFactory.h"

#include "menus/framework/MenuResources.h"
#include "platform/gfx/ShaderProgram.h"
#include "view/audio/AudioService.h"
#include "view/match/MatchView.h"

namespace tv {

const char* GameAppFactory::flatVertexSource() {
    return "attribute vec4 a_position;\n"
           "attribute vec4 a_color;\n"
           "uniform mat4 u_projTrans;\n"
           "varying vec4 v_color;\n"
           "\n"
           "void main()\n"
           "{\n"
           "   v_color = a_color;\n"
           "   gl_Position =  u_projTrans * a_position;\n"
           "}\n";
}

const char* GameAppFactory::flatFragmentSource() {
    return "#ifdef GL_ES\n"
           "#define LOWP lowp\n"
           "precision mediump float;\n"
           "#else\n"
           "#define LOWP \n"
           "#endif\n"
           "varying LOWP vec4 v_color;\n"
           "void main()\n"
           "{\n"
           "  gl_FragColor = v_color;\n"
           "}";
}

std::unique_ptr<ShaderProgram> GameAppFactory::createFlatShader() {
    return std::make_unique<ShaderProgram>(flatVertexSource(), flatFragmentSource());
}

std::unique_ptr<MatchDisplay> GameAppFactory::createMatchView(GameCore& core, GameCamera& camera,
                                                              ShaderProgram* flatShader, bool virtualPadOnly,
                                                              OnScreenControls* onScreenControls) {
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
