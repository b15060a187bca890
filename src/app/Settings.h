#pragma once
// The settings store: a per-user INI store (organisation "Brindlecote", application
// "Dodarorevav Tallyvale 3.0") whose groups are the key paths below the registry root
// ("Options/Panel", "Worksheets/<key>/Font"). Every value is kept as text in the form the
// program has always written: Booleans "-1"/"0", whole numbers in decimal, fractional
// numbers with the user's decimal separator. A missing, empty or unconvertible value gives
// the setting's default.

#include <QString>
#include <QVariant>
#include <memory>

#include "lib/Registry.h"

class QSettings;

namespace tv {

inline constexpr const char* kRegistryRoot = "Software\\Brindlecote\\Dodarorevav Tallyvale 3.0";
inline constexpr const char* kSettingsOrganisation = "Brindlecote";
inline constexpr const char* kSettingsApplication = "Dodarorevav Tallyvale 3.0";
// Default footer notice (value "CR").
inline constexpr const char* kDefaultCopyrightText =
    "Created with Dodarorevav Tallyvale 3 - www.brindlecote.example";
// Default support address named in error messages and the error log.
inline constexpr const char* kDefaultSupportAddress = "support@brindlecote.example";

// ---- Where the store lives ---------------------------------------------------------------
// Points the store at an INI file (tests use a temporary folder); "" restores the user's store.
void setSettingsFile(const QString& iniPath);
// The INI file in use.
QString settingsFile();

// ---- Keys and values ---------------------------------------------------------------------
// The store group of a key path: the registry root (if present) is dropped and "\" becomes "/"
// ("Software\...\Tallyvale 3.0\Options\Panel" and "Options\Panel" both give "Options/Panel").
QString RegistryGroup(const QString& keyPath);
// Opens a key (the returned store has the key's group begun). Closing writes pending values.
// The store file is read once while it stays the store, not again for every key.
std::unique_ptr<QSettings> OpenRegistryKey(const QString& keyPath);
// Opens a key to write into. The first time in a run, every value the program cannot read
// is dropped from the store (junk in the file: values the program does not keep, texts of
// characters no setting has, values that are no text), so that saving writes back only what
// can be read. The values the program keeps are those of the table of settings
// (app/SoundSettings.h) and the few others Settings.cpp lists.
std::unique_ptr<QSettings> OpenRegistryKeyForWriting(const QString& keyPath);
// Keys exist as soon as they hold a value; kept so that writers read as they always have.
void CreateRegistryKey(const QString& keyPath);
// Writes one value below the key; callers pass REG_SZ. Returns the store's status (0 success).
// Outside a RegistryWriteBatch the file is written at once; inside one, with the batch.
int SetRegistryKeyValue(const QString& keyPath, const QString& valueName, const QVariant& value,
                        int type = REG_SZ);
// Values written with SetRegistryKeyValue while a batch is open reach the file together, in
// one write, when finish() is called or the batch ends (a batch opened inside another joins
// it). The file is replaced whole or not at all: a write that fails (a full disk, a file or
// folder that cannot be written) leaves the file as it was.
class RegistryWriteBatch {
public:
    RegistryWriteBatch();
    ~RegistryWriteBatch();
    RegistryWriteBatch(const RegistryWriteBatch&) = delete;
    RegistryWriteBatch& operator=(const RegistryWriteBatch&) = delete;
    // Writes what the batch holds: 0, or kRegistryAccessDenied when a value or the file could
    // not be written. The outermost batch writes; an inner one reports what is known so far.
    int finish();

private:
    bool m_finished = false;
};
// One value read from the store and the status of the read (0, or kRegistryNotFound with
// an invalid value when the value is missing).
struct RegistryRead {
    int status = kRegistryNotFound;
    QVariant value;
};
RegistryRead QueryRegistryKeyValue(const QString& keyPath, const QString& valueName);
// The value alone; invalid when missing.
QVariant ReadRegistryValue(const QString& keyPath, const QString& valueName);
// A value below a key, given by its path from there ("HdrFtr\General\Font" below a type's
// key is the value "Font" of its key "HdrFtr\General").
QVariant ReadStoredValue(const QString& keyPath, const QString& valuePath);

// ---- Text forms ----------------------------------------------------------------------------
QString RegistryText(bool value);   // "-1" / "0"
QString RegistryText(int value);    // "255", "-3"
QString RegistryText(float value);  // up to 7 significant digits, the user's decimal separator
// Conversions of a stored value; `def` when it is missing, empty or does not convert.
// Booleans accept "-1", "True", "False" and any number (non-zero is true). Numbers accept
// either "." or "," as the decimal separator whatever the locale, so a value written under
// another locale keeps its magnitude.
bool RegistryToBool(const QVariant& stored, bool def);
int RegistryToInt(const QVariant& stored, int def);  // 16-bit range, rounds half to even
long RegistryToLong(const QVariant& stored, long def);  // 32-bit range
float RegistryToSingle(const QVariant& stored, float def);
QString RegistryToText(const QVariant& stored, const QString& def);
// The store holds a value: one that is there and not empty (otherwise the setting's default
// applies without a word).
bool RegistryValuePresent(const QVariant& stored);
// The number a stored value gives, read as the conversions above read it ("True" and "False"
// give -1 and 0); NaN for a value that gives none. Unlike them, it holds a number of any size.
double RegistryToNumber(const QVariant& stored);

// ---- Program-wide settings -------------------------------------------------------------------
// Fills App().PrintSettings and App().OptionSettings from the store, in the order the store was
// always read (Printing, Options, Options\Panel, then the five data-file paths, which stay only
// when their file exists), each value once through the table of settings (app/SoundSettings.h),
// and clears OptionSettings.MRUFiles. A value that is none the program saves (a paper Page Setup
// does not offer, a choice Preferences does not give) is reset, a data file no longer there is
// left out, and the store is given what now stands at once, so that the next start finds
// nothing to reset; the teacher is told once, in one message, which were reset and which files
// are no longer there.
void QueryRegistrySettings();
// Writers, each creating its key first. Options: the preferences written when the main window
// closes; Panel: panel values and ExpandedNode1..20; PageSetup: paper and margins;
// BWPrinting; CopyrightText ("CR").
void WriteOptionSettings();
void WritePanelSettings();
void WritePageSetupSettings();
void WriteBWPrinting();
void WriteCopyrightText();

// The support address shown in error messages (value "SupportAddress" under Options).
QString SupportAddress();

}  // namespace tv
