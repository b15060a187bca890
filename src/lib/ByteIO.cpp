#include "lib/ByteIO.h"

#include "lib/Win1252.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace tv {

namespace {

template <class Int, class Float>
Int bitsOf(Float f)
{
    static_assert(sizeof(Int) == sizeof(Float));
    Int bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

}  // namespace

void ByteWriter::grow(qsizetype n)
{
    // Doubling keeps the number of copies small however the buffer is filled.
    m_buf.resize(std::max(m_used + n, std::max<qsizetype>(2 * m_buf.size(), 256)));
}

void ByteWriter::writeF32(float v) { put(bitsOf<quint32>(v)); }
void ByteWriter::writeF64(double v) { put(bitsOf<quint64>(v)); }

void ByteWriter::writeString(QStringView text)
{
    // One byte at most for each UTF-16 unit: encode straight after the count, then take
    // back the room the text did not use.
    char* count = extend(2 + text.size());
    const qsizetype n = std::min(win1252::encodeInto(text, count + 2), kMaxStringBytes);
    qToLittleEndian(static_cast<quint16>(n), count);
    m_used -= text.size() - n;
}

void ByteWriter::writeBytes(QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        std::memcpy(extend(bytes.size()), bytes.data(), std::size_t(bytes.size()));
}

QByteArray ByteWriter::take()
{
    m_buf.truncate(m_used);
    m_used = 0;
    return std::move(m_buf);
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

// Reads sizeof(T) little-endian bytes as T (floating-point values through their bits).
template <class T, class Bits>
bool ByteReader::readAs(T& v)
{
    static_assert(sizeof(T) == sizeof(Bits));
    const char* p = take(sizeof(T));
    if (!p)
        return false;
    const Bits bits = qFromLittleEndian<Bits>(p);
    std::memcpy(&v, &bits, sizeof v);
    return true;
}

bool ByteReader::readI16(qint16& v) { return readAs<qint16, quint16>(v); }
bool ByteReader::readU16(quint16& v) { return readAs<quint16, quint16>(v); }
bool ByteReader::readI32(qint32& v) { return readAs<qint32, quint32>(v); }
bool ByteReader::readF32(float& v) { return readAs<float, quint32>(v); }
bool ByteReader::readF64(double& v) { return readAs<double, quint64>(v); }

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
