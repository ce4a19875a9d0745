// The run's music and death sound come from the listener the main camera carries: its first
// child.
#pragma once

namespace Halbrook {
class Scene;
}

namespace Halbrook::Flow {

// Posts `eventName` on the main camera's first child (on no object when there is none).
void PostOnCameraListener(Scene& scene, const char* eventName);

}  // namespace Halbrook::Flow
