/*
 * Forwards each call to the network under the advertisement's id, after checking that the network
 * still exists. The check goes through a weak pointer to a shared cell holding the network's
 * address: once the network resets that cell, Network() gives null and the calls do nothing.
 */
#include "platform/ads/test_ad_handle.h"

#include "platform/ads/test_ad_network.h"

namespace Halbrook {

TestAdHandle::TestAdHandle(std::weak_ptr<TestAdNetwork*> network, int adId)
    : network_(std::move(network)), adId_(adId) {}

TestAdHandle::~TestAdHandle() {
    if (TestAdNetwork* network = Network()) network->RemoveAd(adId_);
}

TestAdNetwork* TestAdHandle::Network() const {
    // The cell is locked only for this lookup, so callers use the pointer at once and do not store
    // it.
    const std::shared_ptr<TestAdNetwork*> network = network_.lock();
    return network ? *network : nullptr;
}

void TestAdHandle::Load(const AdRequest& request, const std::string& adUnitId) {
    if (TestAdNetwork* network = Network()) network->LoadAd(adId_, request, adUnitId);
}

bool TestAdHandle::IsLoaded() const {
    const TestAdNetwork* network = Network();
    return network != nullptr && network->IsAdLoaded(adId_);
}

void TestAdHandle::Show() {
    if (TestAdNetwork* network = Network()) network->ShowAd(adId_);
}

IAdEventSource::Handle TestAdHandle::Subscribe(AdEvent event, IAdEventSource::Handler handler) {
    TestAdNetwork* network = Network();
    // 0 stands for no subscription, as AdEventHandlers gives out handles from 1.
    return network ? network->Subscribe(adId_, event, std::move(handler)) : 0;
}

bool TestAdHandle::Unsubscribe(IAdEventSource::Handle handle) {
    TestAdNetwork* network = Network();
    return network != nullptr && network->Unsubscribe(adId_, handle);
}

}  // namespace Halbrook
