/*
 * Makes the process's off-screen OpenGL context and binds it to the calling thread. Create opens
 * the display, initializes it, selects the API and then makes the context, stopping at the first
 * step that fails. Shared runs it once and keeps either outcome. The context is bound without
 * surfaces, so drawing has to go into framebuffer objects.
 */
#include "engine/render/gl/EglContext.h"

#include <epoxy/egl.h>

#include <cstdio>

namespace engine {
namespace {

std::string EglError(const char* what) {
    char code[16];
    // eglGetError reports on the latest EGL call in this thread, so this must run before any other
    // EGL call follows the failed one.
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

bool Create(std::string& error, void*& displayOut, void*& contextOut) {
    // Asking with EGL_NO_DISPLAY queries the client extensions, which are available before any
    // display is opened.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform (Mesa's libegl-mesa0 is needed)";
        return false;
    }
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = EglError("eglInitialize");
        return false;
    }
    // EGL's default API is OpenGL ES, so this has to come before eglCreateContext for the
    // attributes below to mean desktop OpenGL.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error = EglError("eglBindAPI(OpenGL)");
        return false;
    }
    const EGLint attributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    // No config is chosen, because there is no surface for the context to match.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        error = EglError("eglCreateContext(OpenGL 3.3 core)");
        return false;
    }
    displayOut = display;
    contextOut = context;
    return true;
}

} // namespace

EglContext* EglContext::Shared(std::string& error) {
    // Made once and never torn down: Mesa frees its driver state only when the
    // display is terminated, which also unloads the driver mid-process.
    static std::string failure;
    static EglContext* shared = []() -> EglContext* {
        void* display = nullptr;
        void* context = nullptr;
        if (!Create(failure, display, context)) return nullptr;
        return new EglContext(display, context);
    }();
    if (!shared) error = failure;
    return shared;
}

bool EglContext::MakeCurrent() {
    // Affects only the calling thread, and fails while the context is current in another one.
    return eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                          static_cast<EGLContext>(context_)) == EGL_TRUE;
}

} // namespace engine
