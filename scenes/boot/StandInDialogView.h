/// The look of the dialog that stands in for an advert or for the store's payment sheet.
#pragma once

namespace boot {

/// From now on the stand-ins ask on the screen. The buttons are "StandInSucceed", "StandInFail" and "StandInCancel".
void InstallStandInDialog();

}  // namespace boot
