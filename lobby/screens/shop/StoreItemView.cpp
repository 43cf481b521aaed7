/*
 * Fills a store card from an item and passes a click on its button to the store controller.
 * Populate with an item first runs the overload for the rewards, which copies the template once
 * per reward, and then sets up the button and the texts. The copies are remembered in
 * _individualItemDisplays, and SetSchema colours what it finds there, so it has to follow Populate
 * to reach them.
 */
#include "lobby/screens/shop/StoreItemView.h"

#include "app/audio/SoundManager.h"
#include "app/text/TextProvider.h"
#include "engine/core/Currency.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/screens/shop/StoreItemIndividualDisplayView.h"
#include "platform/localization/Localization.h"
#include "server/model/ShopItem.h"
#include "ui/widgets/SpriteManager.h"

using Lobby::Controller::StoreController;

namespace {

constexpr auto FallbackLocale = "en-US";

std::string CurrentLocale() {
    const std::string& code = Localization::Current().CurrentLanguageCode();
    return code.empty() ? FallbackLocale : code;
}

/// The text with its no-break spaces as plain ones and without spaces at its ends.
std::string Spaced(std::string text) {
    // Currency formats may put either of these between digits and before the sign. Texts that
    // differ only in the kind of space have to compare equal in OldPriceOf.
    for (const std::string_view wide : {"\u00a0", "\u202f"}) text = Strings::Replace(text, wide, " ");
    return Strings::Trim(text);
}

}  // namespace

void StoreItemView::Populate(const StoreController::ItemPtr& data, bool allowClick) {
    *_data = data;
    if (!data || !data->ShopItem) return;
    // Goes first because this overload switches the button off; allowClick decides about it
    // further down.
    Populate(*data->ShopItem);
    if (_buy) {
        *_buyClick = _buy->onClick.Subscribe([this, data] { OnBuyClicked(data); });
        _buy->interactable = allowClick;
        _buy->Object().SetName("Buy" + data->ShopItem->Name);  // So that a touch can name it.
    }
    const std::string& name = data->ShopItem->Name;
    if (_price) _price->SetLiteralText(data->LocalizedPrice);
    if (_comment) _comment->SetText(TextProvider::GetShopItemComment(name));
    if (_title) _title->SetText(TextProvider::GetShopItemName(name));
    if (!_oldPrice) return;
    // A price that cannot be read leaves the label's text as it was.
    if (const auto oldPrice = OldPriceOf(data->LocalizedPrice, CurrentLocale())) _oldPrice->SetLiteralText(*oldPrice);
}

void StoreItemView::Populate(const Schema::ShopItem& shopItem) {
    if (_buy) _buy->interactable = false;
    // Each field of each object becomes one display: [{"ticket": 5}, {"spin": 2}] gives "ticket"
    // with 5 and "spin" with 2. A value that is no number shows as 0, and entries that are no
    // objects are skipped.
    if (shopItem.Rewards.is_array()) {
        for (const Json& reward : shopItem.Rewards) {
            if (!reward.is_object()) continue;
            for (const auto& [name, value] : reward.items()) {
                CreateIndividualDisplayView(name, value.is_number() ? value.get<int>() : 0);
            }
        }
    }
    if (_individualItemDisplayTemplate) _individualItemDisplayTemplate->Object().SetActive(false);
}

void StoreItemView::CreateIndividualDisplayView(const std::string& name, int value) {
    if (!_individualItemDisplayTemplate) return;
    SceneObject& original = _individualItemDisplayTemplate->Object();
    SceneObject& copy = Instantiate(original, original.Parent());
    copy.SetName(name);
    // The copy takes over the template's active state, and the template may already have been
    // hidden by an earlier Populate.
    copy.SetActive(true);
    const Ref<StoreItemIndividualDisplayView> display = copy.GetComponent<StoreItemIndividualDisplayView>();
    _individualItemDisplays->push_back(display);
    const auto sprites = SpriteManager::instance();
    display->Populate(value, sprites ? sprites->GetShopItemIconSchema(name) : nullptr);
}

void StoreItemView::OnBuyClicked(const StoreController::ItemPtr& data) {
    if (_storeController) _storeController->StartPurchase(data, "");
    if (_soundManager) _soundManager->PlaySound(AudioConfig::SoundTypes::ButtonConfirmClick);
}

void StoreItemView::SetSchema(const ShopItemCategoryContainerSchema* schema) {
    if (!schema) return;
    if (_title) _title->SetColor(schema->ItemTitleTextColor);
    if (_comment) _comment->SetColor(schema->CommentTextColor);
    if (_price) _price->SetColor(schema->PriceTextColor);
    for (const auto& display : *_individualItemDisplays) {
        if (display) display->SetThemeSchema(schema);
    }
}

std::optional<std::string> StoreItemView::OldPriceOf(const std::string& price, const std::string& locale) {
    // The store writes its prices in its own country's way, which need not be the player's language's: "$4.99" read
    // in Spanish would be 499 dollars. So the price is read in the first culture that writes it back as it stands.
    for (const std::string& culture : {locale, std::string(FallbackLocale)}) {
        const std::optional<double> value = Currency::Parse(price, culture);
        // "$4.99" read as 499 in Spanish is written back differently, so the loop moves on to
        // en-US. There it matches, and 4.99 * 1.25 = 6.2375 is formatted in that same culture.
        if (!value || Spaced(Currency::Format(*value, culture)) != Spaced(price)) continue;
        return Currency::Format(*value * OldPriceFactor, culture);
    }
    return std::nullopt;
}

void StoreItemView::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _storeController = container.GetService<StoreController>();
    _soundManager = container.GetService<Audio::SoundManager>();
}

// Ends the click, whose handler holds a bare this. Clearing the list drops the references and does
// not itself destroy the copies.
void StoreItemView::Dispose() {
    _buyClick->Dispose();
    _individualItemDisplays->clear();
}
