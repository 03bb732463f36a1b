/*
 * Reads and writes the user's settings through QSettings. Each function opens a profile object of
 * its own, and the user's values are looked up under the spelling that Key finds, which makes
 * names ignore case. The integer functions for the user's profile go through the string ones.
 */
#include "platform/Profile.h"

#include <QSettings>

namespace platform {
namespace {

class CUserProfile : public QSettings {
public:
    // Without this, a key missing here would be answered from the organisation's or the system's
    // settings.
    CUserProfile() : QSettings(kOrganisation, kApplicationTitle) { setFallbacksEnabled(false); }

    /// The key as it is already spelled in the profile, or as given when it is new.
    QString Key(const QString& section, const QString& name) const
    {
        QString wanted = section + '/' + name;
        for (const QString& key : allKeys()) {
            if (key.compare(wanted, Qt::CaseInsensitive) == 0)
                return key;
        }
        return wanted;
    }
};

} // namespace

int GetProfileInt(const QString& section, const QString& name, int fallback)
{
    bool isNumber = false;
    // A missing value arrives as an empty string, which is no number either, so it too gives the
    // fallback.
    const int value = GetProfileString(section, name).toInt(&isNumber);
    return isNumber ? value : fallback;
}

QString GetProfileString(const QString& section, const QString& name, const QString& fallback)
{
    const CUserProfile profile;
    return profile.value(profile.Key(section, name), fallback).toString();
}

void WriteProfileInt(const QString& section, const QString& name, int value)
{
    WriteProfileString(section, name, QString::number(value));
}

void WriteProfileString(const QString& section, const QString& name, const QString& value)
{
    CUserProfile profile;
    profile.setValue(profile.Key(section, name), value);
}

void RemoveProfileSection(const QString& section)
{
    CUserProfile profile;
    for (const QString& key : profile.allKeys()) {
        // The slash keeps section "View" from taking "Viewer/Zoom" with it. The loop runs over a
        // copy of the key list, so removing is allowed.
        if (key.startsWith(section + '/', Qt::CaseInsensitive))
            profile.remove(key);
    }
}

bool FlushProfile()
{
    // QSettings may have dropped a write that failed, so only another write can tell.
    constexpr char kProbe[] = "probe";
    CUserProfile profile;
    profile.setValue(kProbe, 1);
    // The status tells of the probe only once sync has tried to write it.
    profile.sync();
    profile.remove(kProbe);
    return profile.isWritable() && profile.status() != QSettings::AccessError;
}

void WriteMachineProfileInt(const QString& maker, const QString& product, const QString& key, int value)
{
    QSettings profile(QSettings::SystemScope, maker, product);
    if (profile.isWritable())
        profile.setValue(key, value);
}

} // namespace platform
