/*
 * Takes a purchase from the shop list to its reward. The constructor fetches the products,
 * OnFetchSuccess makes entries of those available, and StartPurchase hands one to the store. What
 * the store then holds as pending goes through SendPurchaseToServer to OfferToServer, which
 * confirms it only once the server has it; failed tries repeat on a timer. The reward comes back
 * by a separate road, the RewardController, where OnRewardAdd announces the item and queues the
 * reward. The trigger place waits in _shopItemTriggerPlaces meanwhile, for the analytics sent at
 * the end.
 */
#include "lobby/controllers/StoreController.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/text/TextProvider.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/MessageEvents.h"
#include "engine/time/Timers.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/UserController.h"
#include "server/model/ShopItem.h"

namespace Lobby::Controller {

using Connection::HttpTransport;
using Schema::RewardPtr;
using Schema::ShopItemPtr;
using ShopItemExtensions::GetPlatformId;

namespace {

/// A purchase that the server did not take is offered again after this, and then after twice as long each time, up
/// to the last.
constexpr double FirstRetrySeconds = 5;
// The waits are thus 5, 10, 20, 40 and 60 seconds, and 60 from then on: the one after 40 would be
// 80, which OfferAgainLater cuts.
constexpr double LastRetrySeconds = 60;

template <class List, class Test>
auto FirstOrNull(const List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : *found;
}

std::string DeveloperPayload(const Schema::ShopItem& item) {
    return ToJsonText({{"androidId", item.AndroidId},
                       {"category", item.Category},
                       {"cost", item.Cost.ToDouble()},
                       {"enabled", item.Enabled},
                       {"id", item.Id},
                       {"imagePath", item.ImagePath},
                       {"iosId", item.IosId},
                       {"name", item.Name},
                       {"priority", item.Priority},
                       {"rewards", item.Rewards},
                       {"sorting", item.Sorting},
                       {"type", item.Type},
                       {"visualStyling", item.VisualStyling}});
}

// Works in place. A text that parses is replaced by its value, and if that is an object, its own
// members are unfolded too: {"a": "{\"b\": \"{}\"}"} ends as {"a": {"b": {}}}. The replacing must
// come before the recursion, which changes the member itself and not the parsed copy.
void UnfoldMembers(Json& object) {
    for (Json& member : object) {
        const std::optional<Json> nested = member.is_string() ? ParseJson(member.get<std::string>()) : std::nullopt;
        if (!nested) continue;
        member = *nested;
        if (member.is_object()) UnfoldMembers(member);
    }
}

bool IsPurchaseReward(const RewardPtr& reward) {
    return reward && RewardController::HasSource(reward, RewardSource::shop_item);
}

}  // namespace

// Products are fetched, looked up, bought and matched to shop items by this id, so all of these
// must get it here to agree.
const std::string& ShopItemExtensions::GetPlatformId(const Schema::ShopItem& item) { return item.AndroidId; }

StoreController::StoreController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration,
                                 Ref<RewardController> rewardController, std::vector<ShopItemPtr> shopItems,
                                 Ref<IAPManager> iapManager, Ref<UserController> userController,
                                 Ref<MessageBoxManager> messageBoxManager, Ref<AnalyticsAggregator> analyticsAdapter)
    : BaseController(std::move(protocol), std::move(configuration)),
      _shopItems(std::move(shopItems)),
      _iapManager(std::move(iapManager)),
      _userController(std::move(userController)),
      _messageBoxManager(std::move(messageBoxManager)),
      _analyticsAdapter(std::move(analyticsAdapter)) {
    // The loops and searches below dereference the entries unchecked, so nulls must go before
    // FetchProducts walks the list.
    std::erase(_shopItems, nullptr);
    if (_iapManager) {
        _iapManager->StoreReady().Subscribe([this](bool ready) { OnStoreControllerChange(ready); }).AddTo(_lifetime);
        _iapManager->OnStoreFailed()
            .Subscribe([this](const auto& failure) { OnStoreFailed(failure); })
            .AddTo(_lifetime);
        _iapManager->PendingPurchases()
            .Added()
            .Subscribe([this](const auto& added) { SendPurchaseToServer(added.value.purchasedProduct); })
            .AddTo(_lifetime);
        FetchProducts();
    }
    rewardController->ObserveRewards(IsPurchaseReward)
        .Subscribe([this](const RewardPtr& reward) { OnRewardAdd(reward); })
        .AddTo(_lifetime);
    rewardController->Rewards()
        .Removed()
        .Subscribe([this](const auto& removed) { OnRewardRemove(removed.value); })
        .AddTo(_lifetime);
}

void StoreController::FetchProducts() {
    ProductDefinitions products;
    for (const ShopItemPtr& item : _shopItems) {
        // Shop items may share a product id. The store is asked for it once, with the cost of the
        // first.
        if (std::ranges::count(products, GetPlatformId(*item), &ProductDefinition::id) > 0) continue;
        products.push_back({GetPlatformId(*item), ProductType::Consumable, item->Cost.ToDouble()});
    }
    const Ref self(this);
    const auto onSuccess = [self] {
        if (self) self->OnFetchSuccess();
    };
    const auto onFail = [self](InitializationFailureReason) {
        if (self) self->OnFetchFail();
    };
    _iapManager->FetchAdditionalProducts(products, onSuccess, onFail);
}

void StoreController::OnFetchSuccess() {
    if (!_storeReady.Value()) {
        // The products may arrive before the store reports ready. The fill then runs again at the
        // first true, when the check above lets it pass.
        _storeReady.First([](bool ready) { return ready; }).Subscribe([this] { OnFetchSuccess(); }).AddTo(_lifetime);
        return;
    }
    _items.Clear();
    for (const ShopItemPtr& item : _shopItems) {
        const StoreProductPtr product = item->Enabled ? _iapManager->ProductWithId(GetPlatformId(*item)) : nullptr;
        if (product && product->availableToPurchase) {
            _items.Add(std::make_shared<Item>(Item{item, product->localizedPriceString}));
        }
    }
}

void StoreController::OnFetchFail() { OnStoreControllerChange(false); }

void StoreController::OnStoreControllerChange(bool ready) {
    // Must precede the Set: turning ready can set off the waiting OnFetchSuccess, and a Clear
    // after it would throw away the entries just filled.
    _items.Clear();
    _storeReady.Set(ready);
}

void StoreController::StartPurchase(const ItemPtr& item, const std::string& triggerPlace) {
    if (!item || !item->ShopItem) throw std::invalid_argument("A purchase needs a shop item");
    const ShopItemPtr shopItem = item->ShopItem;
    _isDoneClaimingItems.Set(false);
    _processingPurchase.Set(true);
    // Kept by shop item id, because the reward that ends the purchase leads back to the item but
    // not to the place. LogPurchaseCompletedAnalytics takes it out again.
    if (!triggerPlace.empty()) _shopItemTriggerPlaces[shopItem->Id] = triggerPlace;
    _iapManager->InitiatePurchase(GetPlatformId(*shopItem), DeveloperPayload(*shopItem));
}

void StoreController::SavePurchaseTriggerPlace(const Schema::ShopItem& item, const std::string& triggerPlace) {
    if (!triggerPlace.empty()) _shopItemTriggerPlaces[item.Id] = triggerPlace;
}

Task<> StoreController::SendPurchaseToServer(StoreProductPtr product) {
    // Set here as well as in StartPurchase, since a pending purchase can turn up without one, such
    // as one left from an earlier session.
    _processingPurchase.Set(true);
    const bool taken = co_await OfferToServer(product, /*isRetry=*/false);
    _processingPurchase.Set(false);
    if (taken) co_return;

    MessageEvent message;
    message.text = Strings::Format(TextProvider::Translate("PURCHASE_NOT_TAKEN"), NameOf(*product));
    message.buttonLabels = {TextProvider::Translate("Button_OK")};
    MainEventHandler::AddToEventStream(std::move(message));
    // By now the processing flag is down and the player has been told, so the later tries run in
    // the background: OfferAgain shows no message, whether they succeed or not.
    OfferAgainLater(product, FirstRetrySeconds);
}

std::string StoreController::NameOf(const StoreProduct& product) const {
    const auto item = FirstOrNull(
        _shopItems, [&](const ShopItemPtr& shopItem) { return GetPlatformId(*shopItem) == product.definition.id; });
    return item ? TextProvider::GetShopItemName(item->Name) : product.localizedTitle;
}

Task<bool> StoreController::OfferToServer(StoreProductPtr product, bool isRetry) {
    // The receipt goes as a text, which the request escapes.
    const auto reply =
        co_await Protocol->BuyShopItem(Schema::PlatformType::Android, FixNestedJson(product->receipt), std::nullopt);
    const bool takenBefore = !reply.Value && CheckTransactionPresentError(reply.Errors);
    // One that the server took at an earlier start was counted then. A retry's is this session's own, taken by a try
    // whose answer was lost.
    if (reply.Value || (takenBefore && isRetry)) CountPayment(*product);
    // Confirming ends the purchase for the store, so it waits for the server's yes. If an answer
    // is lost, the purchase stays pending and is offered again, and the server's refusal of it as
    // already completed then counts as that yes.
    if (reply.Value || takenBefore) _iapManager->ConfirmPendingPurchase(product);
    co_return reply.Value || takenBefore;
}

void StoreController::CountPayment(const StoreProduct& product) {
    if (_analyticsAdapter) {
        _analyticsAdapter->LogPayment(product.localizedTitle, product.localizedPrice, product.isoCurrencyCode,
                                      product.transactionID);
    }
    _userController->PurchaseCompleted();
}

void StoreController::OfferAgainLater(StoreProductPtr product, double seconds) {
    After(seconds, Clock::Real)
        .Subscribe([this, product, seconds] { OfferAgain(product, std::min(2 * seconds, LastRetrySeconds)); })
        .AddTo(_lifetime);
}

Task<> StoreController::OfferAgain(StoreProductPtr product, double nextSeconds) {
    if (!co_await OfferToServer(product, /*isRetry=*/true)) OfferAgainLater(product, nextSeconds);
}

// The first error with a hash that is not null decides, and later ones are not read. The match is
// on the server's wording: if that changed, a completed purchase would look refused and go on
// being offered.
bool StoreController::CheckTransactionPresentError(const std::vector<HttpTransport::Error>& errors) {
    for (const HttpTransport::Error& error : errors) {
        const Json* hash = FindMember(error.Details, HttpTransport::HttpTransportKey_Hash);
        if (hash && !hash->is_null()) {
            return Strings::Contains(ToPlainText(*hash), "This transaction has already been completed");
        }
    }
    return false;
}

std::string StoreController::FixNestedJson(const std::string& json) {
    std::optional<Json> object = ParseJson(json);
    if (!object || !object->is_object()) return json;
    UnfoldMembers(*object);
    constexpr int Indent = 2;
    return object->dump(Indent);
}

void StoreController::OnStoreFailed(const IAPManager::StoreFail& failure) {
    // Comes before the cancel check, so that a cancelled purchase, which shows no message, also
    // ends the processing state.
    _processingPurchase.Set(false);
    if (failure.Reason == PurchaseFailureReason::UserCancelled) return;

    using TextProvider::Translate;
    MessageEvent message;
    message.text = Translate("PURCHASE_FAILED") + (failure.Product ? failure.Product->localizedTitle : "") +
                   Translate("PURCHASE_FAILED_REASON") + EnumName(failure.Reason);
    message.buttonLabels = {Translate("Button_OK")};
    MainEventHandler::AddToEventStream(std::move(message));
}

// Goes by the shop item's own id in the reward's source data, not by the store's product id. It
// searches the server's whole list, so it also finds a disabled item, which FindByItemId cannot,
// as that searches the entries.
ShopItemPtr StoreController::ExtractShopItemFromReward(const RewardPtr& reward) const {
    if (!IsPurchaseReward(reward)) return nullptr;
    const int id = RewardController::GetSourceData<int>(RewardController::SourceData_Key_Id, reward);
    return FirstOrNull(_shopItems, [id](const ShopItemPtr& item) { return item->Id == id; });
}

StoreController::ItemPtr StoreController::FindByItemId(int offerInAppId) const {
    return FirstOrNull(_items, [&](const ItemPtr& item) { return item->ShopItem->Id == offerInAppId; });
}

StoreController::ItemPtr StoreController::FindByName(const std::string& offerName) const {
    return FirstOrNull(_items, [&](const ItemPtr& item) { return item->ShopItem->Name == offerName; });
}

// A reward whose item is unknown is not announced, but is still queued. If A, B and C arrive in
// turn, A is presented and the backlog holds B and C; B's id arriving again adds nothing to it.
void StoreController::OnRewardAdd(const RewardPtr& reward) {
    if (const ShopItemPtr item = ExtractShopItemFromReward(reward)) {
        LogPurchaseCompletedAnalytics(*item);
        _purchases.Emit(item);
    }

    const auto isSame = [&](const RewardPtr& other) { return other->Id == reward->Id; };
    if (!_shopRewardToProcess.Value()) {
        _shopRewardToProcess.Set(reward);
    } else if (!isSame(_shopRewardToProcess.Value()) && std::ranges::none_of(_shopRewardsBacklog, isSame)) {
        _shopRewardsBacklog.push_back(reward);
    }
}

// Runs for any reward removed, bought or not. With A presented and B and C waiting, removing A
// brings on B and leaves C, while removing C first only shortens the backlog.
void StoreController::OnRewardRemove(const RewardPtr& reward) {
    const auto isSame = [&](const RewardPtr& other) { return other && other->Id == reward->Id; };
    if (isSame(_shopRewardToProcess.Value())) _shopRewardToProcess.Set(nullptr);
    std::erase_if(_shopRewardsBacklog, isSame);
    if (_shopRewardToProcess.Value() || _shopRewardsBacklog.empty()) return;

    const RewardPtr next = _shopRewardsBacklog.front();
    // Out of the backlog before the Set, whose listeners may remove this reward at once and so
    // come back into this method.
    _shopRewardsBacklog.erase(_shopRewardsBacklog.begin());
    _shopRewardToProcess.Set(next);
}

void StoreController::LogPurchaseCompletedAnalytics(const Schema::ShopItem& item) {
    // Taken out before the check below, so the place is used up by this purchase with or without
    // analytics, and is not reported for a later one.
    const auto triggerPlace = _shopItemTriggerPlaces.extract(item.Id);
    if (!_analyticsAdapter) return;

    if (Strings::Contains(item.Name, "AdsOffer")) {
        _analyticsAdapter->GetEvent("ads_offer_reward_received")
            .AddParam("item_id", item.AndroidId)
            .AddParam("devBuild", false)
            .Send();
        return;
    }
    if (triggerPlace) {
        _analyticsAdapter->GetEvent("special_offer_purchase")
            .AddParam("offer_name", item.Name)
            .AddParam("triggered_screen", triggerPlace.mapped())
            .AddParam("dev_build", false)
            .Send();
    }
    _analyticsAdapter->GetEvent("purchase_reward_received")
        .AddParam("type_purchased", Strings::Contains(item.Category, "Shop_Item") ? "purchase" : "offer")
        .AddParam("item_id", item.AndroidId)
        .AddParam("amount_purchased", item.Cost)
        .AddParam("sandbox_type", IStoreService::Current().SandboxType())
        .AddParam("devBuild", false)
        .Send();
}

void StoreController::Dispose(bool disposing) {
    if (disposing) {
        _storeReady.Dispose();
        _items.Dispose();
        _processingPurchase.Dispose();
        _shopRewardToProcess.Dispose();
        _purchases.Dispose();
    }
    BaseController::Dispose(disposing);
}

}  // namespace Lobby::Controller
