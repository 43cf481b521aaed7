/// One card of the store: title, comment, price and a higher old price, one icon per reward, and the buy button.
#pragma once

#include "app/wiring/Dependency.h"
#include "lobby/controllers/StoreController.h"

class Button;
class StoreItemIndividualDisplayView;
class Text;
struct ShopItemCategoryContainerSchema;

class StoreItemView : public Component, public IDependency {
public:
    /// How much higher the struck-out price stands.
    static constexpr double OldPriceFactor = 1.25;

    Ref<Text> _price, _oldPrice, _title, _comment;
    Ref<StoreItemIndividualDisplayView> _individualItemDisplayTemplate;
    Ref<Button> _buy;

    Lobby::Controller::StoreController::ItemPtr Data() const { return *_data; }
    const std::vector<Ref<StoreItemIndividualDisplayView>>& Displays() const { return *_individualItemDisplays; }

    void Populate(const Lobby::Controller::StoreController::ItemPtr& data, bool allowClick);
    /// The rewards only; the button stays off.
    void Populate(const Schema::ShopItem& shopItem);
    void CreateIndividualDisplayView(const std::string& name, int value);
    void OnBuyClicked(const Lobby::Controller::StoreController::ItemPtr& data);
    /// Gives the card and its rewards the category's colours.
    void SetSchema(const ShopItemCategoryContainerSchema* schema);

    /// The old price of a price text in a locale, or none when the text is no price.
    static std::optional<std::string> OldPriceOf(const std::string& price, const std::string& locale);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    Ref<Lobby::Controller::StoreController> _storeController;
    Ref<Audio::SoundManager> _soundManager;
    Transient<std::vector<Ref<StoreItemIndividualDisplayView>>> _individualItemDisplays;
    Transient<Lobby::Controller::StoreController::ItemPtr> _data;
    Transient<Subscription> _buyClick;
};
