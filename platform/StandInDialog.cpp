#include "platform/StandInDialog.h"

namespace {

class UnseenDialog : public IStandInDialog, public Tracked {
public:
    Task<StandInOutcome> Ask(Kind, std::string) override {
        co_await NextFrame();
        co_return StandInOutcome::Succeed;
    }
};

}  // namespace

std::shared_ptr<IStandInDialog> IStandInDialog::MakeStandIn() { return std::make_shared<UnseenDialog>(); }
