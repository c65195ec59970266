/*
 * Sends drawing into a texture for as long as the object lives: the constructor saves the GL
 * state, attaches the texture to a new framebuffer and checks it, and the destructor puts the
 * state back. Both need the same GL context current.
 */
#include "platform/gfx/TextureTarget.h"

#include <epoxy/gl.h>

namespace tv {

namespace {

// GL 2.1 has framebuffer objects only through the extension; calling them without it aborts.
bool hasFramebufferObjects() {
    return epoxy_gl_version() >= 30 || epoxy_has_gl_extension("GL_ARB_framebuffer_object");
}

}  // namespace

TextureTarget::TextureTarget(const Texture& texture) {
    if (!hasFramebufferObjects()) return;
    GLint maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    // Tested before any state changes, because GL silently clamps a larger viewport. framebuffer_
    // is still 0 here, so the destructor does nothing.
    if (texture.width() > maxViewport[0] || texture.height() > maxViewport[1]) return;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, previousViewport_);
    previousScissor_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.handle(), 0);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Viewport and scissor are untouched so far, so only the binding is put back; the destructor
    // still deletes the framebuffer.
    if (!complete_) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
        return;
    }
    glViewport(0, 0, texture.width(), texture.height());
    glDisable(GL_SCISSOR_TEST);
}

TextureTarget::~TextureTarget() {
    if (framebuffer_ == 0) return;
    if (complete_) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
        glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
        if (previousScissor_) glEnable(GL_SCISSOR_TEST);
    }
    glDeleteFramebuffers(1, &framebuffer_);
}

}  // namespace tv
