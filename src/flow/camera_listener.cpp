/*
 * Looks up the main camera and posts the event on its first child; without a camera or a child,
 * the event is posted with a null object.
 */
#include "flow/camera_listener.h"

#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"

namespace Halbrook::Flow {

void PostOnCameraListener(Scene& scene, const char* eventName) {
    Camera* camera = Camera::Main(scene);
    GameObject* listener = nullptr;
    if (camera && camera->GetGameObject().ChildCount() > 0) {
        listener = &camera->GetGameObject().Child(0);
    }
    scene.GetEngine().Audio().PostEvent(eventName, listener);
}

}  // namespace Halbrook::Flow
