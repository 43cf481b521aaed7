/// The named text styles, loaded once from assets/TextStyles.
#pragma once

#include <map>

#include "app/wiring/Singleton.h"
#include "ui/text/TextStyle.h"

class TextStyleManager : public Singleton<TextStyleManager> {
public:
    static constexpr auto stylesFolderInResources = "TextStyles";

    /// A file that is refused is logged as an error and left out.
    void Init() override;
    /// The first style of a name stays.
    void Add(TextStyleDataAsset asset);
    /// Null when no style has that name.
    const TextStyleItem* GetStyle(const std::string& name, std::string_view language);

    /// Style name to style.
    std::map<std::string, TextStyle> styles;
};
