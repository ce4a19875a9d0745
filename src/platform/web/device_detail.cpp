#include "platform/web/device_detail.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

namespace Halbrook::Web {
namespace {

EM_JS(int, ReadDeviceDetail, (), {
    let software = false;
    try {
        const gl = typeof GLctx != "undefined" ? GLctx : null;
        const info = gl && gl.getExtension("WEBGL_debug_renderer_info");
        const renderer = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
        const name = renderer.toLowerCase();
        software = name.indexOf("swiftshader") >= 0 || name.indexOf("llvmpipe") >= 0 ||
                   name.indexOf("software") >= 0;
    } catch (e) {
    }
    const phone = navigator.maxTouchPoints > 0 && Math.min(screen.width, screen.height) < 600;
    return software || phone ? 0 : 1;
});

}  // namespace

int DeviceDetailLevel() {
    return ReadDeviceDetail();
}

}  // namespace Halbrook::Web
