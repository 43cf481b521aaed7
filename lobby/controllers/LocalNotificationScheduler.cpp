/*
 * Keeps a JSON list in the stored settings beside the reminders handed to the platform service, so
 * that a later process can still spot a duplicate or find the id to cancel. Each change of one
 * reminder reads the whole list, tells the service, then writes the list back; the two must change
 * together. LocalNotificationScheduler passes calls on to the platform class, and can first move a
 * date into a welcome hour.
 */
#include "lobby/controllers/LocalNotificationScheduler.h"

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/storage/StoredSettings.h"
#include "engine/time/Calendar.h"
#include "platform/device/ITimeZone.h"
#include "platform/notifications/INotificationService.h"

using namespace std::chrono;

namespace {

using Entries = std::vector<AndroidNotification>;
constexpr auto EntriesKey = AndroidLocalNotificationScheduler::LocalNotificationPrefsKey;

/// "2026-03-04T05:06:07.8+03:00".
std::string RoundTripText(DateTime local) {
    // Six decimals are written, then the needless zeros are cut. The loop stops at the point, so
    // 10.000000 ends as 10 and not as 1.
    std::string text = Calendar::Format(local, "yyyy-MM-ddTHH:mm:ss.ffffff");
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    // Signed minutes from UTC. The sign is written apart and both parts use the absolute value, so
    // -210 becomes -03:30.
    const auto offset = duration_cast<minutes>(local - ITimeZone::Current().ToUtc(local)).count();
    return fmt::format("{}{}{:02}:{:02}", text, offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

/// A list that cannot be read counts as empty.
Entries ReadEntries() {
    const std::optional<Json> stored = ParseJson(StoredSettings::GetText(EntriesKey));
    if (!stored || !stored->is_array()) return {};
    Entries entries;
    for (const Json& entry : *stored) {
        const Json *id = FindMember(entry, "Id"), *message = FindMember(entry, "Message");
        const Json* date = FindMember(entry, "Date");
        const std::optional<DateTime> utc = date ? Calendar::Parse(ToPlainText(*date)) : std::nullopt;
        // One malformed entry discards the whole list, not just itself.
        if (!id || !id->is_number_integer() || !message || !utc) return {};
        entries.push_back({id->get<int>(), ToPlainText(*message), ITimeZone::Current().ToLocal(*utc)});
    }
    return entries;
}

void StoreEntries(const Entries& entries) {
    Json list = Json::array();
    for (const AndroidNotification& entry : entries) {
        list.push_back({{"Id", entry.Id}, {"Message", entry.Message}, {"Date", RoundTripText(entry.Date)}});
    }
    StoredSettings::SetText(EntriesKey, ToJsonText(list));
}

// One above the highest id, not the count, so gaps do no harm: ids 0 and 4 give 5.
int FreeId(const Entries& entries) {
    return entries.empty() ? 0 : std::ranges::max(entries, {}, &AndroidNotification::Id).Id + 1;
}

}  // namespace

std::string AndroidLocalNotificationScheduler::GetSmallIconName(NotificationIcon icon) {
    // The order must match NotificationIcon, whose value is the index. An index beyond the array
    // makes at() throw.
    constexpr std::array Names{"bell", "clock", "event", "heart", "message", "star"};
    return std::string("anp_") + Names.at(static_cast<size_t>(icon));
}

int AndroidLocalNotificationScheduler::ColotToInt(Color color) {
    // Channels are clamped first, so that none can spill into its neighbour's bits. Red 1, green
    // 0, blue 0.2 gives 0xFF0033.
    const auto byte = [](float channel) { return RoundToInt(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

void AndroidLocalNotificationScheduler::ScheduleNotification(const std::string& message, DateTime date,
                                                             bool shouldCreateDuplicate) {
    Entries entries = ReadEntries();
    if (!shouldCreateDuplicate && std::ranges::count(entries, message, &AndroidNotification::Message) > 0) return;

    entries.push_back({FreeId(entries), message, date});
    // The service takes a delay, not a date. Both times are local, so their difference is the
    // wait: 86400000 for one day. Callers must pass a future date, or the delay is negative.
    INotificationService::Current().SetNotification({
        .id = entries.back().Id,
        .delayMs = duration_cast<milliseconds>(date - ITimeZone::Current().LocalNow()).count(),
        .message = message,
        .sound = 1,
        .vibrate = 1,
        .lights = 1,
        .largeIcon = "app_icon",
        .smallIcon = GetSmallIconName(NotificationIcon::Message),
        .color = ColotToInt(Color::Black),
        .activity = MainActivityClassName,
    });
    StoreEntries(entries);
}

void AndroidLocalNotificationScheduler::TryCancelNearestNotification(const std::string& message) {
    Entries entries = ReadEntries();
    auto nearest = entries.end();
    // Only entries due within a year are candidates. The limit then drops to each earlier match,
    // so the earliest wins, even one already past; of equal dates the first stays.
    DateTime limit = ITimeZone::Current().LocalNow() + years(1);
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->Message != message || entry->Date >= limit) continue;
        nearest = entry;
        limit = entry->Date;
    }
    if (nearest == entries.end()) return;

    // The id is needed before erase, which invalidates the iterator.
    INotificationService::Current().CancelScheduledNotification(nearest->Id);
    entries.erase(nearest);
    StoreEntries(entries);
}

void AndroidLocalNotificationScheduler::CancelAllNotifications() {
    INotificationService::Current().CancelAllScheduledNotifications();
    // Leftover entries would make the duplicate check refuse messages that are no longer planned.
    StoredSettings::SetText(EntriesKey, "");
}

void LocalNotificationScheduler::ScheduleNotification(const std::string& message, DateTime dateTime,
                                                      bool shouldCreateDuplicate) {
    _localNotification->ScheduleNotification(message, dateTime, shouldCreateDuplicate);
}

void LocalNotificationScheduler::ScheduleNotificationWithTimeFit(const std::string& message, DateTime dateTime,
                                                                 bool shouldCreateDuplicate, int day) {
    ScheduleNotification(message, FitTime(dateTime, day), shouldCreateDuplicate);
}

void LocalNotificationScheduler::TryCancelNearestNotification(const std::string& message) {
    _localNotification->TryCancelNearestNotification(message);
}

void LocalNotificationScheduler::CancelAllNotifications() { _localNotification->CancelAllNotifications(); }

DateTime LocalNotificationScheduler::FitTime(DateTime dateTime, int day) const {
    const CivilTime time = Calendar::ToCivil(dateTime);
    // Minutes become a fraction, so 13:45 is 13.75. Seconds are dropped.
    const float hour = time.hour + time.minute / 60.0f;
    const DateTime midnight = Calendar::StartOfDay(dateTime);
    const auto somewhereIn = [](Window window) {
        return SpanOfSeconds(Random::Range(window.start, window.end) * TotalSeconds(hours(1)));
    };

    // Day 1 takes the first list, and days past the last keep the last one; zero or less counts as
    // 1.
    const std::vector<Window>& windows = _days[std::clamp<int>(day, 1, _days.size()) - 1];
    for (const Window& window : windows) {
        // Windows must be in ascending order, as the first that has not ended is taken. On day 1,
        // 12:00 stays as it is, while 10:00 moves to a random time between 11:30 and 13:45.
        if (hour <= window.end) return hour >= window.start ? dateTime : midnight + somewhereIn(window);
    }
    // Past the last window, as at 23:30, the first window of the next day is used.
    return midnight + days(1) + somewhereIn(windows.front());
}
