/*
 * Builds the store's cards from the controller's entries, and builds them all anew at each change
 * instead of patching them. DependencyInitialize fetches the services, hides the templates,
 * prepares the category blocks and hooks UpdateShopUI to changes of the items and of the language.
 * UpdateShopUI clears the old cards, filters the entries with IsListed, lets CardFor pick a
 * template and a block, and fills a copy. The list of live cards is what Clear destroys and what
 * the final sort puts in order.
 */
#include "lobby/screens/shop/StoreView.h"

#include <algorithm>

#include "app/wiring/DependancyContainer.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "lobby/screens/shop/StoreCategoryView.h"
#include "lobby/screens/shop/StoreItemView.h"
#include "platform/localization/Localization.h"
#include "server/model/ShopItem.h"

using Lobby::Controller::StoreController;

namespace {

constexpr auto AdsType = "ads";
constexpr auto ContinueTicketName = "ContinueTicket";
constexpr auto OfferCategory = "Offer";

// The category test looks for a substring, so "WeekOffer" is left out as well as "Offer". The last
// two tests let UpdateShopUI take Rewards.front() without a check.
bool IsListed(const StoreController::ItemPtr& entry) {
    if (!entry || !entry->ShopItem) return false;
    const Schema::ShopItem& item = *entry->ShopItem;
    // An offer's item is sold on the offer's own card at the top of the page, and only while the offer lasts.
    return item.Type != AdsType && item.Name != ContinueTicketName &&
           !Strings::Contains(item.Category, OfferCategory) && item.Rewards.is_array() && !item.Rewards.empty();
}

}  // namespace

void StoreView::UpdateShopUI() {
    Clear();
    if (!_storeController || !_container) return;
    for (const StoreController::ItemPtr& entry : _storeController->Items().Snapshot()) {
        if (!IsListed(entry)) continue;
        // Only the first reward decides the kind; its JSON is searched as plain text.
        const auto [card, block] = CardFor(entry->ShopItem->Rewards.front().dump());
        if (!card) continue;
        const Ref<StoreItemView> made = _container->Instantiate(card);
        made->Object().SetName(entry->ShopItem->Name);
        made->Object().SetActive(true);
        // A template can come without a block: the generic one, or one whose category is unset.
        // Its card then goes to _genericContent.
        if (block) {
            block->AddItemToCategory(*made);
        } else if (_genericContent) {
            made->Object().SetParent(_genericContent, Keep::LocalPose);
        }
        made->Populate(entry, true);
        made->SetSchema(block ? block->Schema() : nullptr);
        _list->push_back(made);
    }
    // Runs after the loop, when the blocks have got their cards of this build.
    for (const auto& block : *_catViews) {
        if (block) block->ToggleContainerVisibility();
    }
    // Highest Sorting first: 10, 30, 20 becomes 30, 20, 10. std::sort is not stable, so cards with
    // equal Sorting come in no promised order.
    std::sort(_list->begin(), _list->end(), [](const Ref<StoreItemView>& a, const Ref<StoreItemView>& b) {
        return a->Data()->ShopItem->Sorting > b->Data()->ShopItem->Sorting;
    });
    // Moving each card to the end in list order leaves the cards under one parent in that same
    // order, after any other children there.
    for (const auto& card : *_list) card->Object().SetAsLastSibling();
}

void StoreView::Clear() {
    // The list is emptied before the loop, so nothing reached from here finds a card that is being
    // destroyed.
    for (const auto& card : std::exchange(*_list, {})) {
        if (!card) continue;
        // Gone from its block at once, so that the block counts its cards right.
        card->Object().SetActive(false);
        card->Object().SetParent(nullptr, Keep::LocalPose);
        if (_container) {
            _container->Destroy(card->Object());
        } else {
            Destroy(card->Object());
        }
    }
}

void StoreView::OnStoreStatusChange(bool storeReady) {
    if (!_storeStatus) return;
    _storeStatus->Object().SetActive(!storeReady);
    if (!storeReady) _storeStatus->SetLiteralText(LoadingText);
}

void StoreView::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _container = container.GetService<DependancyContainer>();
    _storeController = container.GetService<StoreController>();
    for (const auto& card : {_packShopItemViewTemplate, _boosterShopItemViewTemplate, _spinShopItemViewTemplate,
                             _ticketShopItemViewTemplate, _genericShopItemViewTemplate}) {
        if (card) card->Object().SetActive(false);
    }
    if (_storeController) {
        _storeController->StoreReady().Subscribe([this](bool ready) { OnStoreStatusChange(ready); }).AddTo(lifetime);
    }
    // Must come before the first build: it fills _catViews and runs InitCategory ahead of any card
    // being added.
    SetSchemaCategoryRefs();
    if (_storeController) {
        const auto& items = _storeController->Items();
        const auto rebuild = [this] { UpdateShopUI(); };
        items.Added().Subscribe(rebuild).AddTo(lifetime);
        items.Removed().Subscribe(rebuild).AddTo(lifetime);
        items.Replaced().Subscribe(rebuild).AddTo(lifetime);
        items.Cleared().Subscribe(rebuild).AddTo(lifetime);
        // The cards' names and comments are written once, in the language of the moment.
        Localization::Current().LanguageChanged().Subscribe(rebuild).AddTo(lifetime);
    }
    // Shows the entries that were there before the subscriptions; with no controller it just
    // clears.
    UpdateShopUI();
}

void StoreView::SetSchemaCategoryRefs() {
    *_catViews = {_boosterCat, _spinsCat, _ticketsCat, _packCat};
    for (const auto& block : *_catViews) {
        if (block) block->InitCategory();
    }
}

// A missing template lets an entry fall through to the next test. {"spin":5} has no comma and gets
// the spin card, while {"spin":5,"ticket":1} has one and gets the pack card. {"training_ticket":1}
// fails the ticket test and ends with the generic card.
std::pair<Ref<StoreItemView>, Ref<StoreCategoryView>> StoreView::CardFor(const std::string& rewards) const {
    using Strings::Contains;
    if (Contains(rewards, ",") && _packShopItemViewTemplate) return {_packShopItemViewTemplate, _packCat};
    if (Contains(rewards, "ticket") && !Contains(rewards, "training_ticket") && _ticketShopItemViewTemplate) {
        return {_ticketShopItemViewTemplate, _ticketsCat};
    }
    if (Contains(rewards, "spin") && _spinShopItemViewTemplate) return {_spinShopItemViewTemplate, _spinsCat};
    if (Contains(rewards, "universal") && _boosterShopItemViewTemplate)
        return {_boosterShopItemViewTemplate, _boosterCat};
    if (_genericShopItemViewTemplate) return {_genericShopItemViewTemplate, nullptr};
    return {};
}
