/*
 * Reads pending GL errors one at a time, up to 16 per call, logs each with the caller's label and
 * a readable name, and tells the caller whether there were any.
 */
#include "platform/gfx/GlCheck.h"

#include <epoxy/gl.h>

#include "core/support/Log.h"

namespace tv {

namespace {
const char* errorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
        default: return "unknown GL error";
    }
}
}  // namespace

bool glCheck(const char* where) {
    bool ok = true;
    // A lost context can report errors forever; a bounded drain keeps this from hanging.
    for (int i = 0; i < 16; ++i) {
        GLenum error = glGetError();
        // glGetError clears the error it returns, so repeated calls work through the pending ones
        // until none is left.
        if (error == GL_NO_ERROR) break;
        Log::get().errorf("%s: %s (0x%04x)", where, errorName(error), static_cast<unsigned>(error));
        ok = false;
    }
    return ok;
}

}  // namespace tv
