// The click listeners a screen component adds to its buttons, taken off again when it goes. The
// listeners belong to the live component: a copy of the component starts with none.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/ui/button.h"

namespace Halbrook {

class ButtonBindings {
  public:
    ButtonBindings() = default;
    ButtonBindings(const ButtonBindings&) {}
    ButtonBindings& operator=(const ButtonBindings&) = delete;
    ~ButtonBindings() = default;

    void Add(Button& button, std::function<void()> listener) {
        handles_.emplace_back(&button, button.AddListener(std::move(listener)));
    }
    // As Add; a button that is not set is named in the error log with `unsetMessage` instead.
    void AddOrReport(Button* button, const std::string& unsetMessage,
                     std::function<void()> listener) {
        if (button == nullptr) {
            Log::Error(unsetMessage);
            return;
        }
        Add(*button, std::move(listener));
    }
    void RemoveAll() {
        for (const auto& [button, handle] : handles_)
            button->RemoveListener(handle);
        handles_.clear();
    }

  private:
    std::vector<std::pair<Button*, Button::ListenerHandle>> handles_;
};

}  // namespace Halbrook
