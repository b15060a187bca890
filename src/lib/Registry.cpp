/*
 * Reads and writes single values of a settings group, converting between stored types and the text
 * or 32-bit number callers expect, and reports the outcome as a status code.
 */
#include "lib/Registry.h"

#include <QSettings>
#include <QStringList>

namespace tv {

int QueryRegistryValue(QSettings& key, const QString& valueName, QVariant& value)
{
    if (valueName.isEmpty() || !key.contains(valueName))
        return kRegistryNotFound;
    const QVariant v = key.value(valueName);
    switch (v.typeId()) {
    case QMetaType::QString: value = v.toString(); return kRegistryOk;
    // A hand-edited text with commas and no quotes comes back split; it is one text.
    case QMetaType::QStringList: value = v.toStringList().join(u','); return kRegistryOk;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    // Only the low 32 bits are kept, read as signed: 4294967295 comes back as -1.
    case QMetaType::ULongLong: value = static_cast<qint32>(v.toLongLong()); return kRegistryOk;
    default: return kRegistryWrongType;
    }
}

int SetRegistryValue(QSettings& key, const QString& valueName, int type, const QVariant& value)
{
    // Tested before the type, so a read-only store is refused even for a type that would write
    // nothing.
    if (!key.isWritable())
        return kRegistryAccessDenied;
    switch (type) {
    case REG_SZ: key.setValue(valueName, value.toString()); return kRegistryOk;
    case REG_DWORD: key.setValue(valueName, static_cast<qint32>(value.toLongLong())); return kRegistryOk;
    default: return kRegistryOk;
    }
}

}  // namespace tv
