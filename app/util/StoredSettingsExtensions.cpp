/*
 * Splits vectors and rotations into single floats, stored under the caller's key plus a suffix:
 * "pos" becomes "pos.x", "pos.y" and "pos.z". The rotation functions leave x, y and z to the
 * vector functions and handle only w themselves, so a vector and a rotation under the same key
 * share three entries.
 */
#include "app/util/StoredSettingsExtensions.h"

#include <algorithm>
#include <array>

#include "engine/storage/StoredSettings.h"

namespace StoredSettingsExtensions {
namespace {

// The order must match the indexing of Vec3, since suffix i is paired with component i.
constexpr std::array VectorSuffixes = {xComponentKey, yComponentKey, zComponentKey};

}  // namespace

void SetVector3(const std::string& key, Vec3 value) {
    for (int i = 0; i < Vec3::length(); ++i) StoredSettings::SetFloat(key + VectorSuffixes[i], value[i]);
}

Vec3 GetVector3(const std::string& key, Vec3 defaultValue) {
    Vec3 value;
    for (int i = 0; i < Vec3::length(); ++i)
        value[i] = StoredSettings::GetFloat(key + VectorSuffixes[i], defaultValue[i]);
    return value;
}

bool HasVector3(const std::string& key) {
    return std::ranges::all_of(VectorSuffixes, [&](const char* suffix) { return StoredSettings::Has(key + suffix); });
}

void DeleteVector3(const std::string& key) {
    for (const char* suffix : VectorSuffixes) StoredSettings::Delete(key + suffix);
}

void SetQuaternion(const std::string& key, Quat value) {
    SetVector3(key, {value.x, value.y, value.z});
    StoredSettings::SetFloat(key + wComponentKey, value.w);
}

Quat GetQuaternion(const std::string& key, Quat defaultValue) {
    // This constructor takes w first, then the vector part.
    return {StoredSettings::GetFloat(key + wComponentKey, defaultValue.w),
            GetVector3(key, {defaultValue.x, defaultValue.y, defaultValue.z})};
}

// A stored vector alone passes HasVector3; the w entry tells a rotation from it.
bool HasQuaternion(const std::string& key) { return HasVector3(key) && StoredSettings::Has(key + wComponentKey); }

void DeleteQuaternion(const std::string& key) {
    DeleteVector3(key);
    StoredSettings::Delete(key + wComponentKey);
}

}  // namespace StoredSettingsExtensions
