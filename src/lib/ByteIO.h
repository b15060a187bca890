#pragma once
// Little-endian byte writer and reader for binary files. Fields follow one another with
// no gap and no alignment. Text is a 16-bit byte count followed by Windows-1252 bytes.
//
// The reader never reads past its data: every read checks the bytes left, and a failed
// read leaves the reader failed (every later read fails too), so a caller may read a
// whole structure and look at ok() once.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtEndian>
#include <QtGlobal>

namespace tv {

class ByteWriter {
public:
    // The longest text a 16-bit byte count can hold.
    static constexpr qsizetype kMaxStringBytes = 0xFFFF;

    void writeI16(qint16 v) { put(v); }
    void writeU16(quint16 v) { put(v); }
    void writeI32(qint32 v) { put(v); }
    void writeF32(float v);
    void writeF64(double v);
    // True is -1 (FF FF), false is 0.
    void writeBool16(bool v) { writeI16(v ? -1 : 0); }
    // Byte count, then the Windows-1252 bytes; a text longer than kMaxStringBytes bytes
    // is cut at that length (the count cannot say more).
    void writeString(QStringView text);
    void writeBytes(QByteArrayView bytes);

    QByteArrayView bytes() const { return {m_buf.constData(), m_used}; }
    QByteArray take();
    qsizetype size() const { return m_used; }

private:
    // n bytes more at the end of what is written, to be filled by the caller.
    char* extend(qsizetype n)
    {
        if (n > m_buf.size() - m_used)
            grow(n);
        char* p = m_buf.data() + m_used;
        m_used += n;
        return p;
    }
    void grow(qsizetype n);
    template <class T>
    void put(T v)
    {
        qToLittleEndian(v, extend(sizeof(T)));
    }

    // The first m_used bytes are written; the rest is room for more.
    QByteArray m_buf;
    qsizetype m_used = 0;
};

class ByteReader {
public:
    // The reader keeps a view: the data must outlive it.
    explicit ByteReader(QByteArrayView data) : m_data(data) {}

    bool ok() const { return m_ok; }
    qsizetype pos() const { return m_pos; }
    qsizetype remaining() const { return m_ok ? m_data.size() - m_pos : 0; }
    bool atEnd() const { return remaining() == 0; }

    // Each returns false (and leaves the value untouched) when the data ends too soon or
    // the reader has already failed.
    bool readI16(qint16& v);
    bool readU16(quint16& v);
    bool readI32(qint32& v);
    bool readF32(float& v);
    bool readF64(double& v);
    // Any non-zero value reads as true.
    bool readBool16(bool& v);
    bool readString(QString& text);
    bool readBytes(qsizetype n, QByteArray& out);

    // True when count items of at least minItemBytes bytes each can still follow; a
    // negative count never can. Use before sizing anything from a count in the data.
    bool canHold(qint64 count, qint64 minItemBytes) const;

    // Marks the data as unusable (for checks the caller makes on what it read).
    void fail() { m_ok = false; }

private:
    const char* take(qsizetype n);
    template <class T, class Bits>
    bool readAs(T& v);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

}  // namespace tv
