#pragma once
// The one error reporter and the two logs in the documents folder: "tvwerrorlog.txt"
// (errors, with a banner before the first entry of a run) and "tvwlog.txt" (trace).

#include <QString>
#include <functional>

namespace tv {

inline constexpr const char* kErrorLogName = "tvwerrorlog.txt";
inline constexpr const char* kTraceLogName = "tvwlog.txt";

// Reports a failure: numbers 52, 396 and 482 to 484 are ignored; 3043 shows the disk-failure
// box; any other number shows the OK/Cancel box, appends an entry to the error log, and ends
// the program at once when the user chooses Cancel.
void ReportError(const QString& module, const QString& procedure, long number, const QString& description,
                 int line);
void ShowDiskFailureMessage();
// Makes an exception that leaves an option handler or a page click a ReportError of the
// window ("frmBasicOps", "chkBasicFacts_Click", the error's number or 5, its text), so it
// never reaches the event loop. Windows install it when they are made; installing it again
// changes nothing.
void InstallEventErrorReport();
// Appends one entry (and, first in the run, the banner) to the error log. Silent on failure;
// nothing when the documents folder is unknown.
void WriteErrorLog(long number, const QString& description, const QString& procedure, const QString& module,
                   int line);
// Appends "Procedure: <label>" to the trace log.
void WriteTraceLog(const QString& label);
// Deletes the trace log and the error log of the previous run.
void DeleteLogFiles();

// "Version: 3.0.2178"
QString ErrorVersionText();
// The message of the OK/Cancel box for one failure.
QString ErrorMessageText(const QString& module, const QString& procedure, long number,
                         const QString& description, int line);
QString ErrorLogPath();
QString TraceLogPath();

// How the program ends at once after Cancel (no window is closed, nothing is stored). Tests
// install a hook that records the call instead; an empty hook restores the real end.
using TerminateHook = std::function<void()>;
TerminateHook setTerminateHook(TerminateHook hook);
// Ends the program at once through that same end (File > Exit Program uses it too).
void EndProgramAtOnce();
// Forgets that the banner was written (a new run, for tests).
void ResetErrorLogBanner();

}  // namespace tv
