#include "lib/ByteIO.h"

#include "lib/Win1252.h"

#include <QtEndian>
#include <cstring>

namespace tv {

namespace {

template <class T>
void appendLE(QByteArray& buf, T v)
{
    char bytes[sizeof(T)];
    qToLittleEndian(v, bytes);
    buf.append(bytes, sizeof(T));
}

template <class Int, class Float>
Int bitsOf(Float f)
{
    static_assert(sizeof(Int) == sizeof(Float));
    Int bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

}  // namespace

void ByteWriter::writeI16(qint16 v) { appendLE(m_buf, v); }
void ByteWriter::writeU16(quint16 v) { appendLE(m_buf, v); }
void ByteWriter::writeI32(qint32 v) { appendLE(m_buf, v); }
void ByteWriter::writeF32(float v) { appendLE(m_buf, bitsOf<quint32>(v)); }
void ByteWriter::writeF64(double v) { appendLE(m_buf, bitsOf<quint64>(v)); }
void ByteWriter::writeBool16(bool v) { writeI16(v ? -1 : 0); }

void ByteWriter::writeString(const QString& text)
{
    QByteArray bytes = win1252::encode(text);
    if (bytes.size() > kMaxStringBytes)
        bytes.truncate(kMaxStringBytes);
    writeU16(static_cast<quint16>(bytes.size()));
    m_buf.append(bytes);
}

const char* ByteReader::take(qsizetype n)
{
    if (!m_ok || n < 0 || n > m_data.size() - m_pos) {
        m_ok = false;
        return nullptr;
    }
    if (n == 0)
        return "";  // a non-null pointer even for a view without data
    const char* p = m_data.data() + m_pos;
    m_pos += n;
    return p;
}

bool ByteReader::readI16(qint16& v)
{
    const char* p = take(2);
    if (p)
        v = qFromLittleEndian<qint16>(p);
    return p != nullptr;
}

bool ByteReader::readU16(quint16& v)
{
    const char* p = take(2);
    if (p)
        v = qFromLittleEndian<quint16>(p);
    return p != nullptr;
}

bool ByteReader::readI32(qint32& v)
{
    const char* p = take(4);
    if (p)
        v = qFromLittleEndian<qint32>(p);
    return p != nullptr;
}

bool ByteReader::readF32(float& v)
{
    const char* p = take(4);
    if (p) {
        const quint32 bits = qFromLittleEndian<quint32>(p);
        std::memcpy(&v, &bits, sizeof v);
    }
    return p != nullptr;
}

bool ByteReader::readF64(double& v)
{
    const char* p = take(8);
    if (p) {
        const quint64 bits = qFromLittleEndian<quint64>(p);
        std::memcpy(&v, &bits, sizeof v);
    }
    return p != nullptr;
}

bool ByteReader::readBool16(bool& v)
{
    qint16 raw = 0;
    if (!readI16(raw))
        return false;
    v = raw != 0;
    return true;
}

bool ByteReader::readString(QString& text)
{
    quint16 n = 0;
    if (!readU16(n))
        return false;
    const char* p = take(n);
    if (!p)
        return false;
    text = win1252::decode(QByteArrayView(p, n));
    return true;
}

bool ByteReader::readBytes(qsizetype n, QByteArray& out)
{
    const char* p = take(n);
    if (p)
        out = QByteArray(p, n);
    return p != nullptr;
}

bool ByteReader::canHold(qint64 count, qint64 minItemBytes) const
{
    if (!m_ok || count < 0)
        return false;
    if (count == 0 || minItemBytes <= 0)
        return true;
    return count <= remaining() / minItemBytes;
}

}  // namespace tv
