#pragma once

// The user's stored settings, as named values in sections. Names ignore case. Nothing is cached, any thread
// may call, and a write that fails is silent.

#include <QString>

namespace platform {

inline constexpr char kOrganisation[] = "kumomado";
inline constexpr char kApplicationTitle[] = "JPEG ARDELIN";

/// A value that is missing, or is no number, gives `fallback`.
int GetProfileInt(const QString& section, const QString& name, int fallback);
QString GetProfileString(const QString& section, const QString& name, const QString& fallback = {});
void WriteProfileInt(const QString& section, const QString& name, int value);
void WriteProfileString(const QString& section, const QString& name, const QString& value);
void RemoveProfileSection(const QString& section);

/// Stores what is pending, and tells whether the profile could be written.
bool FlushProfile();

/// Writes into the machine-wide profile of another maker's product, where the user has the right to.
void WriteMachineProfileInt(const QString& maker, const QString& product, const QString& key, int value);

} // namespace platform
