/// Vectors and rotations in the stored settings, one number for each component.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace StoredSettingsExtensions {

inline constexpr auto xComponentKey = ".x";
inline constexpr auto yComponentKey = ".y";
inline constexpr auto zComponentKey = ".z";
inline constexpr auto wComponentKey = ".w";

void SetVector3(const std::string& key, Vec3 value);
/// A component that is not stored comes from the default.
Vec3 GetVector3(const std::string& key, Vec3 defaultValue = Vec3(0));
/// Whether every component is stored.
bool HasVector3(const std::string& key);
void DeleteVector3(const std::string& key);

void SetQuaternion(const std::string& key, Quat value);
Quat GetQuaternion(const std::string& key, Quat defaultValue = Quat(1, 0, 0, 0));
bool HasQuaternion(const std::string& key);
void DeleteQuaternion(const std::string& key);

}  // namespace StoredSettingsExtensions
