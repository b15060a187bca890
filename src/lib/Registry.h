#pragma once
// Value-level access to the settings store. A "key" is a QSettings object whose group is the
// key's path; the store keeps every value as text.

#include <QString>
#include <QVariant>

class QSettings;

namespace tv {

enum RegistryValueType : int { REG_SZ = 1, REG_DWORD = 4 };

// Status codes of the value operations.
inline constexpr int kRegistryOk = 0;
inline constexpr int kRegistryNotFound = 2;      // the value does not exist
inline constexpr int kRegistryAccessDenied = 5;  // the store cannot be written
inline constexpr int kRegistryWrongType = -1;    // a value that is neither text nor number

// Reads one value of the open key. A text value gives its text, a number value its number.
// Returns 0 on success; kRegistryNotFound for a missing value and kRegistryWrongType for any
// other kind of value, leaving `value` as it was in both cases.
int QueryRegistryValue(QSettings& key, const QString& valueName, QVariant& value);
// Writes one value: type REG_SZ stores the value's text, REG_DWORD its 32-bit number. Any other
// type writes nothing and returns 0. Returns 0 on success, kRegistryAccessDenied when the store
// is read-only.
int SetRegistryValue(QSettings& key, const QString& valueName, int type, const QVariant& value);

}  // namespace tv
