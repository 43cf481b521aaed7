/// The store screen: a card for each entry that the store sells, in blocks by category, rebuilt whenever they change.
#pragma once

#include "app/wiring/Dependency.h"
#include "lobby/controllers/StoreController.h"

class DependancyContainer;
class StoreCategoryView;
class StoreItemView;
class Text;

class StoreView : public Component, public IDependency {
public:
    static constexpr auto LoadingText = "Loading...";

    // Any but the ticket card may be missing; an entry whose kind has no card is left out.
    Ref<StoreItemView> _packShopItemViewTemplate, _boosterShopItemViewTemplate, _spinShopItemViewTemplate,
        _ticketShopItemViewTemplate, _genericShopItemViewTemplate;
    Ref<StoreCategoryView> _boosterCat, _packCat, _ticketsCat, _spinsCat;
    Ref<Text> _storeStatus;
    /// Where a card of no category goes.
    Ref<SceneObject> _genericContent;

    const std::vector<Ref<StoreItemView>>& Cards() const { return *_list; }

    void UpdateShopUI();
    void Clear();
    void OnStoreStatusChange(bool storeReady);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { Clear(); }

private:
    void SetSchemaCategoryRefs();
    /// The card for the entry and the block it goes into, or no card.
    std::pair<Ref<StoreItemView>, Ref<StoreCategoryView>> CardFor(const std::string& rewards) const;

    Ref<Lobby::Controller::StoreController> _storeController;
    Transient<std::vector<Ref<StoreCategoryView>>> _catViews;
    Transient<std::vector<Ref<StoreItemView>>> _list;
    Ref<DependancyContainer> _container;
};
