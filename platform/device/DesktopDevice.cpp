/*
 * Describes the desktop from the system's uname record and ICU's default locale, and keeps a
 * made-up advertising id in the stored settings.
 */
#include <fmt/format.h>
#include <sys/utsname.h>
#include <unicode/locid.h>

#include "engine/core/Uuid.h"
#include "engine/storage/StoredSettings.h"
#include "platform/device/IDevice.h"

namespace {

constexpr auto AdvertisingIdKey = "advertising_id";

class DesktopDevice : public IDevice {
public:
    // The record is read once and kept. It starts zeroed, so a failed call leaves empty names
    // rather than garbage.
    DesktopDevice() { uname(&_system); }

    std::string PlatformName() const override { return _system.sysname; }
    std::string OperatingSystem() const override { return fmt::format("{} {}", _system.sysname, _system.release); }
    std::string Name() const override { return _system.nodename; }
    std::string Model() const override { return fmt::format("{} desktop", _system.machine); }
    std::string LanguageCode() const override { return icu::Locale::getDefault().getLanguage(); }
    std::string CountryCode() const override { return icu::Locale::getDefault().getCountry(); }

    void RequestAdvertisingId(std::function<void(const std::string&)> answer) override {
        // Made only when none is stored, so each later request gives the same id.
        if (!StoredSettings::Has(AdvertisingIdKey)) StoredSettings::SetText(AdvertisingIdKey, NewUuid());
        answer(StoredSettings::GetText(AdvertisingIdKey));
    }

private:
    utsname _system{};
};

}  // namespace

std::shared_ptr<IDevice> IDevice::MakeStandIn() { return std::make_shared<DesktopDevice>(); }
