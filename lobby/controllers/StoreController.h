/// The in-app store: its entries, the road of a purchase to the server, and the queue of rewards bought.
#pragma once

#include <map>

#include "engine/time/Task.h"
#include "lobby/controllers/BaseController.h"
#include "lobby/controllers/IAPManager.h"
#include "lobby/controllers/Names.h"
#include "server/connection/HttpTransport.h"

namespace Lobby::Controller {

class StoreController : public BaseController {
public:
    /// An enabled shop item that the platform's store offers.
    struct Item {
        Schema::ShopItemPtr ShopItem;
        std::string LocalizedPrice;
    };
    using ItemPtr = std::shared_ptr<const Item>;

    StoreController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration,
                    Ref<RewardController> rewardController, std::vector<Schema::ShopItemPtr> shopItems,
                    Ref<IAPManager> iapManager, Ref<UserController> userController,
                    Ref<MessageBoxManager> messageBoxManager, Ref<Analytics::AnalyticsAggregator> analyticsAdapter);

    /// All of the server's, in its order.
    const std::vector<Schema::ShopItemPtr>& ShopItems() const { return _shopItems; }
    const Property<bool>& StoreReady() const { return _storeReady; }
    /// Empty while the store is not ready, and filled just after it becomes so.
    const ObservableList<ItemPtr>& Items() const { return _items; }
    /// From the start of a purchase until the server has answered or the store has given up.
    const Property<bool>& ProcessingPurchase() const { return _processingPurchase; }
    /// The purchase reward to present now, or null. Collecting it brings on the next.
    const Property<Schema::RewardPtr>& ShopRewardToProcess() const { return _shopRewardToProcess; }
    /// Each shop item whose reward has arrived.
    const Observable<Schema::ShopItemPtr>& PurchasedItems() const { return _purchases; }
    const Property<bool>& IsDoneClaimingItems() const { return _isDoneClaimingItems; }
    void SetIsDoneClaimingItems(bool isDone) { _isDoneClaimingItems.Set(isDone); }

    /// `triggerPlace` is a special offer's place, and empty from the store screen.
    void StartPurchase(const ItemPtr& item, const std::string& triggerPlace);
    /// For an item that is paid for otherwise, such as by an advert: the place that its analytics will report.
    void SavePurchaseTriggerPlace(const Schema::ShopItem& item, const std::string& triggerPlace);

    // Each gives null when there is none.
    Schema::ShopItemPtr ExtractShopItemFromReward(const Schema::RewardPtr& reward) const;
    ItemPtr FindByItemId(int offerInAppId) const;
    ItemPtr FindByName(const std::string& offerName) const;

    Ref<IAPManager> GetIapManager() const { return _iapManager; }

    /// Unfolds the JSON texts that a receipt holds as members. Text that is no JSON object stays as it is.
    static std::string FixNestedJson(const std::string& json);
    /// Whether the server says that it has already completed the transaction.
    static bool CheckTransactionPresentError(const std::vector<Connection::HttpTransport::Error>& errors);

    using BaseController::Dispose;

protected:
    void Dispose(bool disposing) override;

private:
    void FetchProducts();
    void OnFetchSuccess();
    void OnFetchFail();
    void OnStoreControllerChange(bool ready);
    void OnStoreFailed(const IAPManager::StoreFail& failure);
    /// One that the server does not take is told of, and offered again through the session until it is taken. The
    /// store keeps it meanwhile, and reports it again at the next start.
    Task<> SendPurchaseToServer(StoreProductPtr product);
    /// Whether the server has taken it, when it is then confirmed to the store. `isRetry` for a later try of this
    /// session.
    Task<bool> OfferToServer(StoreProductPtr product, bool isRetry);
    /// Once a purchase, when the server has taken it.
    void CountPayment(const StoreProduct& product);
    void OfferAgainLater(StoreProductPtr product, double seconds);
    /// As its card names it.
    std::string NameOf(const StoreProduct& product) const;
    Task<> OfferAgain(StoreProductPtr product, double nextSeconds);
    void OnRewardAdd(const Schema::RewardPtr& reward);
    void OnRewardRemove(const Schema::RewardPtr& reward);
    void LogPurchaseCompletedAnalytics(const Schema::ShopItem& item);

    std::vector<Schema::ShopItemPtr> _shopItems;
    Property<bool> _storeReady{false};
    Property<bool> _isDoneClaimingItems{false};
    ObservableList<ItemPtr> _items;
    Property<bool> _processingPurchase{false};
    Subject<Schema::ShopItemPtr> _purchases;
    Property<Schema::RewardPtr> _shopRewardToProcess;
    std::vector<Schema::RewardPtr> _shopRewardsBacklog;
    Ref<IAPManager> _iapManager;
    Ref<UserController> _userController;
    Ref<MessageBoxManager> _messageBoxManager;
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;
    std::map<int, std::string> _shopItemTriggerPlaces;
};

namespace ShopItemExtensions {
/// The item's product id in this platform's store.
const std::string& GetPlatformId(const Schema::ShopItem& item);
}  // namespace ShopItemExtensions

}  // namespace Lobby::Controller
