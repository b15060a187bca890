#include "app/Settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <cmath>
#include <limits>

#include "app/AppState.h"
#include "app/Copyright.h"
#include "app/SoundSettings.h"
#include "app/HeaderFooter.h"
#include "lib/FileDisk.h"
#include "lib/Strings.h"
#include "lib/Win1252.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/Fonts.h"

namespace tv {

namespace {

QString& storeFile()
{
    static QString path;
    return path;
}

// One store object stays open while the store is in use, so that the file is read once per
// run, not again for every key opened (the keys share what the open one has read). It is
// never destroyed at exit: it has no changes of its own to write.
struct StoreAnchor {
    QSettings* store = nullptr;
    bool cleaned = false;  // what cannot be read has been dropped
};

StoreAnchor& storeAnchor()
{
    static StoreAnchor a;
    return a;
}

QString storedText(const QVariant& stored)
{
    if (!stored.isValid() || stored.isNull())
        return QString();
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(u',');
    return stored.toString().trimmed();
}

// Reads a decimal number written with "." or "," as its separator (or the user's own one).
// Fails on anything else, on infinities and on NaN.
bool parseNumber(const QString& text, double& out)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    const QString localePoint = NumberLocale::current().decimalSeparator;
    if (localePoint != QLatin1String(".") && localePoint != QLatin1String(","))
        s.replace(localePoint, QLatin1String("."));
    // Values are written without grouping, so one mark at most: "." or "," as written under
    // whichever locale, both read as the decimal separator.
    if (s.count(u'.') + s.count(u',') > 1)
        return false;
    s.replace(u',', u'.');
    bool ok = false;
    const double v = s.toDouble(&ok);  // "C" reading
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool parseWhole(const QVariant& stored, double lo, double hi, double& out)
{
    const QString s = storedText(stored);
    double v = 0;
    if (!parseNumber(s, v))
        return false;
    v = std::nearbyint(v);  // half to even, as the classic conversion rounds
    if (v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// The root in force (the fixed one until start-up has set it) followed by a key's own path.
QString rootKey(const char* relative = nullptr)
{
    const QString root = App().RegistryRoot.isEmpty() ? QString::fromLatin1(kRegistryRoot) : App().RegistryRoot;
    return relative ? root + u'\\' + QLatin1String(relative) : root;
}

const char* const kOptions = "Options";

}  // namespace

void setSettingsFile(const QString& iniPath)
{
    storeFile() = iniPath;
    // Another store (or the same one anew) is read afresh, as at the start of a run.
    StoreAnchor& a = storeAnchor();
    delete a.store;
    a.store = nullptr;
    a.cleaned = false;
}

QString settingsFile()
{
    return OpenRegistryKey(QString())->fileName();
}

QString RegistryGroup(const QString& keyPath)
{
    QString k = keyPath;
    k.replace(u'/', u'\\');
    QString root = rootKey();
    root.replace(u'/', u'\\');
    if (k.startsWith(root, Qt::CaseInsensitive))
        k = k.mid(root.size());
    QStringList parts = k.split(u'\\', Qt::SkipEmptyParts);
    return parts.join(u'/');
}

namespace {

std::unique_ptr<QSettings> openStore()
{
    if (storeFile().isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           QString::fromLatin1(kSettingsOrganisation),
                                           QString::fromLatin1(kSettingsApplication));
    return std::make_unique<QSettings>(storeFile(), QSettings::IniFormat);
}

StoreAnchor& anchor()
{
    StoreAnchor& a = storeAnchor();
    if (!a.store) {
        a.store = openStore().release();
        a.cleaned = false;
    }
    return a;
}

// Every value the program keeps in the store, as store keys (group/name): those of the table
// of settings (app/SoundSettings.h), and those the print dialog, the picture chooser, the
// error messages and the recent-file list keep. A value that is not listed is never read, and
// the first save of a run drops it: a value the program comes to store must be listed.
bool keptValue(const QString& key)
{
    static const QRegularExpression others(QStringLiteral(
        "^(?:Printing/(?:SavePrintSettings|PrintWSCopies|PrintAKCopies)|Options/(?:Clipart|SupportAddress)"
        "|MRU/FileName(?:[0-9]|1[0-4]))$"));
    return SoundSettingsValue(key) || others.match(key).hasMatch();
}

// A stored value the program can read: one of its own keys (storeValues), holding a text of
// characters a setting can have. Anything else is junk in the file.
bool readableText(const QVariant& value)
{
    QStringList texts;
    if (value.typeId() == QMetaType::QString)
        texts << value.toString();
    else if (value.typeId() == QMetaType::QStringList)
        texts = value.toStringList();
    else
        return false;
    for (const QString& text : texts)
        for (QChar c : text)
            if ((c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c == QChar::ReplacementCharacter ||
                c.isNonCharacter())
                return false;
    return true;
}

}  // namespace

std::unique_ptr<QSettings> OpenRegistryKey(const QString& keyPath)
{
    anchor();
    std::unique_ptr<QSettings> s = openStore();
    const QString group = RegistryGroup(keyPath);
    if (!group.isEmpty())
        s->beginGroup(group);
    return s;
}

std::unique_ptr<QSettings> OpenRegistryKeyForWriting(const QString& keyPath)
{
    StoreAnchor& a = anchor();
    if (!a.cleaned) {
        a.cleaned = true;
        QSettings& store = *a.store;
        store.sync();  // the file as it is now
        // Kept values are put back after clearing: removing a junk key one by one would take
        // the keys below it along, and a junk key can be the name of a group.
        QList<std::pair<QString, QVariant>> kept;
        bool junk = false;
        for (const QString& key : store.allKeys()) {
            QVariant value;
            if (keptValue(key))
                value = store.value(key);
            if (readableText(value))
                kept.append({key, value});
            else
                junk = true;
        }
        if (junk) {
            store.clear();
            for (const auto& [key, value] : kept)
                store.setValue(key, value);
        }
    }
    return OpenRegistryKey(keyPath);
}

void CreateRegistryKey(const QString&) {}

namespace {

// The open batch of writes: one store object that holds them until the file is written.
struct WriteBatch {
    std::unique_ptr<QSettings> store;
    int depth = 0;
    int status = kRegistryOk;  // the first failure among the writes
};

WriteBatch& writeBatch()
{
    static WriteBatch b;
    return b;
}

// Writes the store's pending values to its file: the status of the values, or
// kRegistryAccessDenied when the file could not be written.
int syncStore(QSettings& store, int status)
{
    store.sync();
    if (status == kRegistryOk && store.status() != QSettings::NoError)
        return kRegistryAccessDenied;
    return status;
}

}  // namespace

RegistryWriteBatch::RegistryWriteBatch()
{
    WriteBatch& b = writeBatch();
    if (b.depth++ == 0) {
        b.store = OpenRegistryKeyForWriting(QString());
        b.status = kRegistryOk;
    }
}

RegistryWriteBatch::~RegistryWriteBatch()
{
    if (!m_finished)
        finish();
    WriteBatch& b = writeBatch();
    if (--b.depth == 0)
        b.store.reset();
}

int RegistryWriteBatch::finish()
{
    m_finished = true;
    WriteBatch& b = writeBatch();
    if (b.depth > 1 || !b.store)
        return b.status;
    b.status = syncStore(*b.store, b.status);
    return b.status;
}

int SetRegistryKeyValue(const QString& keyPath, const QString& valueName, const QVariant& value, int type)
{
    WriteBatch& b = writeBatch();
    if (b.store) {
        const QString group = RegistryGroup(keyPath);
        if (!group.isEmpty())
            b.store->beginGroup(group);
        const int status = SetRegistryValue(*b.store, valueName, type, value);
        if (!group.isEmpty())
            b.store->endGroup();
        if (b.status == kRegistryOk)
            b.status = status;
        return status;
    }
    auto key = OpenRegistryKeyForWriting(keyPath);
    return syncStore(*key, SetRegistryValue(*key, valueName, type, value));
}

RegistryRead QueryRegistryKeyValue(const QString& keyPath, const QString& valueName)
{
    auto key = OpenRegistryKey(keyPath);
    RegistryRead read;
    read.status = QueryRegistryValue(*key, valueName, read.value);
    return read;
}

QVariant ReadRegistryValue(const QString& keyPath, const QString& valueName)
{
    return QueryRegistryKeyValue(keyPath, valueName).value;
}

QVariant ReadStoredValue(const QString& keyPath, const QString& valuePath)
{
    const qsizetype cut = valuePath.lastIndexOf(u'\\');
    if (cut < 0)
        return ReadRegistryValue(keyPath, valuePath);
    return ReadRegistryValue(keyPath + u'\\' + valuePath.left(cut), valuePath.mid(cut + 1));
}

QString RegistryText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString RegistryText(int value)
{
    return QString::number(value);
}

QString RegistryText(float value)
{
    return NumberText(value);
}

bool RegistryToBool(const QVariant& stored, bool def)
{
    const QString s = storedText(stored);
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    double v = 0;
    if (!parseNumber(s, v))
        return def;
    return v != 0;
}

int RegistryToInt(const QVariant& stored, int def)
{
    double v = 0;
    return parseWhole(stored, -32768, 32767, v) ? static_cast<int>(v) : def;
}

long RegistryToLong(const QVariant& stored, long def)
{
    double v = 0;
    return parseWhole(stored, -2147483648.0, 2147483647.0, v) ? static_cast<long>(v) : def;
}

float RegistryToSingle(const QVariant& stored, float def)
{
    double v = 0;
    if (!parseNumber(storedText(stored), v))
        return def;
    if (std::fabs(v) > std::numeric_limits<float>::max())
        return def;
    return static_cast<float>(v);
}

QString RegistryToText(const QVariant& stored, const QString& def)
{
    if (!stored.isValid() || stored.isNull())
        return def;
    const QString s = stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(u',')
                                                                  : stored.toString();
    return s.isEmpty() ? def : s;
}

bool RegistryValuePresent(const QVariant& stored)
{
    return !RegistryToText(stored, QString()).isEmpty();
}

double RegistryToNumber(const QVariant& stored)
{
    const QString s = storedText(stored);
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return -1;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return 0;
    double v = 0;
    return parseNumber(s, v) ? v : std::numeric_limits<double>::quiet_NaN();
}

void QueryRegistrySettings()
{
    AppState& app = App();
    OptionSettingsRecord& o = app.OptionSettings;
    PrintSettingsRecord& p = app.PrintSettings;
    StoredSettingsRead read = ReadProgramSettings(o, p, rootKey());
    o.CharSetNumber = SetCharSet(o.CharSet);

    // The notice holds what its dialog takes: characters no page prints and characters a
    // worksheet file cannot keep are left out, and a longer one in the store keeps its start.
    QStringList told;
    {
        const CleanedHeaderText clean = CleanHeaderText(o.CopyrightText, kCopyrightMaxLength);
        if (clean.text != o.CopyrightText)
            read.values << QStringLiteral("Options\\CR");
        o.CopyrightText = clean.text;
        if (clean.unprintable)
            told << QStringLiteral("The footer notice kept in the settings holds characters no page prints, such as "
                                   "line breaks: they are left out.");
        if (!clean.notKept.isEmpty())
            told << QStringLiteral("In the footer notice kept in the settings, ") + win1252::notKeptText(clean.notKept);
        if (clean.cut)
            told << QStringLiteral("The footer notice kept in the settings is longer than the %1 characters a notice "
                                   "holds: only its first %1 characters are used.")
                        .arg(kCopyrightMaxLength);
    }
    o.MRUFiles.fill(QString());

    // What was reset or left out is kept so in the store at once: the next start finds sound
    // values and says nothing.
    WriteProgramValues(o, p, rootKey(), read.values);

    // The teacher is told once, in one message, what was reset and what left out.
    QStringList message;
    if (!read.reset.isEmpty()) {
        QString text = QStringLiteral("Some settings kept for this program were not ones it saves, and were reset:\n\n    ") +
                       read.reset.join(QStringLiteral("\n    "));
        if (read.pageReset)
            text += QStringLiteral("\n\nNew worksheets use the paper and margins Page Setup now shows.");
        message << text;
    }
    if (!read.gone.isEmpty())
        message << QStringLiteral("Some files named in the settings are no longer there; the program's own are used "
                                  "in their place:\n\n    ") +
                       read.gone.join(QStringLiteral("\n    "));
    if (!told.isEmpty())
        message << told.join(QLatin1Char(' '));
    if (!message.isEmpty())
        MsgBox(message.join(QStringLiteral("\n\n")), vbInformation);
}

void WriteOptionSettings()
{
    WriteProgramSettings(App().OptionSettings, App().PrintSettings, rootKey(), ProgramValues::Options);
}

void WritePanelSettings()
{
    WriteProgramSettings(App().OptionSettings, App().PrintSettings, rootKey(), ProgramValues::Panel);
}

void WritePageSetupSettings()
{
    WriteProgramSettings(App().OptionSettings, App().PrintSettings, rootKey(), ProgramValues::PageSetup);
}

void WriteBWPrinting()
{
    WriteProgramSettings(App().OptionSettings, App().PrintSettings, rootKey(), ProgramValues::BlackAndWhite);
}

void WriteCopyrightText()
{
    WriteProgramSettings(App().OptionSettings, App().PrintSettings, rootKey(), ProgramValues::Notice);
}

QString SupportAddress()
{
    return RegistryToText(ReadRegistryValue(rootKey(kOptions), QStringLiteral("SupportAddress")),
                          QString::fromLatin1(kDefaultSupportAddress));
}

}  // namespace tv
