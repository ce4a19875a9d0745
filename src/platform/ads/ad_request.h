// What the game asks an advertising service for with every load: the devices on which the
// service must serve test advertisements only, so that no real impression is ever counted.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Halbrook {

struct AdRequest {
    std::vector<std::string> testDevices;

    static AdRequest ForTestDevice(std::string deviceId) {
        AdRequest request;
        request.testDevices.push_back(std::move(deviceId));
        return request;
    }
};

}  // namespace Halbrook
