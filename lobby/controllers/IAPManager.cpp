/*
 * Passes requests to the platform's store and turns the store's answers into properties, a list
 * and a stream. Requests made before the store is open wait on its ready flag and run once it is
 * set. The store calls back through the listener methods, which update that state before they call
 * the functions given to TryInitialize.
 */
#include "lobby/controllers/IAPManager.h"

bool IAPManager::TryInitialize(const ProductDefinitions& products, std::function<void()> onSuccess,
                               OnFailure onFailedFetch) {
    // The flag is set by the store's answer, not by this call. Until then a further call replaces
    // both callbacks and asks the store again.
    if (_initializing) return false;
    _onSuccess = std::move(onSuccess);
    _onFailedFetch = std::move(onFailedFetch);
    IStoreService::Current().Initialize(this, products);
    return true;
}

// With a closed store, the fetch waits while TryInitialize opens it; OnInitialized then releases
// the fetch and calls `onSuccess` for the opening. With an open store, TryInitialize returns false
// and just the fetch runs.
void IAPManager::FetchAdditionalProducts(const ProductDefinitions& products, std::function<void()> onSuccess,
                                         OnFailure onFail) {
    WhenReady([=](IStoreHandle& store) { store.FetchAdditionalProducts(products, onSuccess, onFail); });
    TryInitialize(products, onSuccess, onFail);
}

void IAPManager::InitiatePurchase(const std::string& productId, const std::string& developerPayload) {
    WhenReady([=](IStoreHandle& store) { store.InitiatePurchase(productId, developerPayload); });
}

void IAPManager::ConfirmPendingPurchase(const StoreProductPtr& product) {
    WhenReady([product](IStoreHandle& store) { store.ConfirmPendingPurchase(product); });
}

StoreProductPtr IAPManager::ProductWithId(const std::string& productId) const {
    const Ref<IStoreHandle>& store = _storeController.Value();
    return store ? store->ProductWithId(productId) : nullptr;
}

void IAPManager::OnInitialized(Ref<IStoreHandle> store) {
    _initializing = true;
    _storeFailed.Set(std::nullopt);
    SetStore(std::move(store));
    if (_onSuccess) _onSuccess();
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
    _initializing = false;
    _storeFailed.Set(reason);
    SetStore(nullptr);
    if (_onFailedFetch) _onFailedFetch(reason);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const PurchaseEvent& purchase) {
    _pendingPurchases.Add(purchase);
    // Pending keeps the purchase open at the store until ConfirmPendingPurchase is called for it.
    return PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const StoreProductPtr& product, PurchaseFailureReason reason) {
    _onStoreFail.Emit({product, reason});
}

void IAPManager::Dispose() {
    _storeController.Dispose();
    _storeReady.Dispose();
    _storeFailed.Dispose();
    _pendingPurchases.Dispose();
    _onStoreFail.Dispose();
}

void IAPManager::SetStore(Ref<IStoreHandle> store) {
    // The handle is set before the flag, because setting the flag runs the waiting requests and
    // they dereference the handle.
    _storeController.Set(store);
    _storeReady.Set(static_cast<bool>(store));
}

// Runs the request once, at the first ready state. The subscription is tied to this manager, whose
// pointer it captures.
void IAPManager::WhenReady(std::function<void(IStoreHandle&)> request) {
    _storeReady.First([](bool ready) { return ready; })
        .Subscribe([this, request] { request(*_storeController.Value()); })
        .AddTo(*this);
}
