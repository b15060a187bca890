// Feeds arbitrary bytes to the worksheet file reader. Whatever reads must write and read
// again to the same bytes; nothing may crash, hang or read out of bounds.
#include "app/WorksheetFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto read = tv::readWorksheetFileRecord(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!read.ok()) {
        if (tv::worksheetFileErrorText(read.error).isEmpty())
            std::abort();
        return 0;
    }
    (void)read.record.usedElementCount();
    (void)read.record.holdsItsElements();
    const QByteArray once = tv::writeWorksheetFileRecord(read.record, read.record.layout());
    const auto again = tv::readWorksheetFileRecord(once);
    if (!again.ok() || tv::writeWorksheetFileRecord(again.record, again.record.layout()) != once)
        std::abort();
    return 0;
}
