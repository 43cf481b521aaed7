/// The player's stored values. A change reaches the disk within a second, and at quit.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/reactive/Property.h"

namespace StoredSettings {
using Value = std::variant<int, float, std::string>;

/// `fallback` when the key is absent or holds another kind.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetText(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetText(const std::string& key, std::string value);

bool Has(const std::string& key);
void Delete(const std::string& key);
/// Starts writing now instead of within the second.
void Save();

const std::map<std::string, Value>& All();

/// True from a write that failed, when progress is not being saved, until one succeeds. A failed write is tried again
/// every few seconds.
const Property<bool>& Unsaved();
}  // namespace StoredSettings
