/// The platform's store behind observable state. It decides nothing about what a purchase grants.
#pragma once

#include "engine/reactive/ObservableList.h"
#include "engine/reactive/Property.h"
#include "platform/store/IStoreService.h"

class IAPManager : public Tracked, public IStoreListener, public IDisposable {
public:
    using OnFailure = std::function<void(InitializationFailureReason)>;

    struct StoreFail {
        StoreProductPtr Product;
        PurchaseFailureReason Reason = PurchaseFailureReason::Unknown;
    };

    const Property<bool>& StoreReady() const { return _storeReady; }
    /// Why the last initialisation failed, if it did.
    const Property<std::optional<InitializationFailureReason>>& StoreFailed() const { return _storeFailed; }
    /// Every purchase that the store has reported, confirmed or not.
    const ObservableList<PurchaseEvent>& PendingPurchases() const { return _pendingPurchases; }
    /// Purchases that failed or that the player cancelled.
    const Observable<StoreFail>& OnStoreFailed() const { return _onStoreFail; }

    /// False, doing nothing, once an initialisation has succeeded.
    bool TryInitialize(const ProductDefinitions& products, std::function<void()> onSuccess, OnFailure onFailedFetch);
    /// Opens the store first if need be, in which case `onSuccess` is called for both steps.
    void FetchAdditionalProducts(const ProductDefinitions& products, std::function<void()> onSuccess, OnFailure onFail);
    // These two wait until the store is ready.
    void InitiatePurchase(const std::string& productId, const std::string& developerPayload);
    void ConfirmPendingPurchase(const StoreProductPtr& product);
    /// Null while the store is not ready.
    StoreProductPtr ProductWithId(const std::string& productId) const;

    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const StoreProductPtr& product, PurchaseFailureReason reason) override;
    void OnInitialized(Ref<IStoreHandle> store) override;
    void Dispose() override;

private:
    void SetStore(Ref<IStoreHandle> store);
    void WhenReady(std::function<void(IStoreHandle&)> request);

    Property<bool> _storeReady{false};
    Property<Ref<IStoreHandle>> _storeController;
    Property<std::optional<InitializationFailureReason>> _storeFailed;
    ObservableList<PurchaseEvent> _pendingPurchases;
    bool _initializing = false;
    std::function<void()> _onSuccess;
    OnFailure _onFailedFetch;
    Subject<StoreFail> _onStoreFail;
};
