#include "scenes/kit/LocalizedLabel.h"

#include "app/text/TextProvider.h"
#include "engine/ui/Text.h"
#include "platform/localization/Localization.h"

void LocalizedLabel::SetKey(std::string key) {
    _key = std::move(key);
    _shown = GetComponent<Text>()->GetText();
    Refresh();
}

void LocalizedLabel::OnEnable() {
    Refresh();
    _languageChanges = Localization::Current().LanguageChanged().Subscribe([this] { Refresh(); });
}

void LocalizedLabel::Refresh() {
    Text& label = *GetComponent<Text>();
    // A label that a view has since written to belongs to that view.
    if (_key.empty() || label.GetText() != _shown) return;
    _shown = TextProvider::Translate(_key);
    label.SetText(_shown);
}
