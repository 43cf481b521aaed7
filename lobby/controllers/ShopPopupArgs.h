/// What a shop popup is opened with.
#pragma once

#include "ui/popups/GUIQueuePopup.h"

struct ShopPopupArgs : PopupArgs {
    std::string ProcessName;
};
