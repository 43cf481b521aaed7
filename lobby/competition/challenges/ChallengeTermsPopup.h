/// The terms and conditions of the challenges.
#pragma once

#include "app/wiring/ITypeProvider.h"
#include "ui/popups/GUIPopup.h"

class ChallengeTermsPopup : public GUIPopup, public ITypeProvider {};
