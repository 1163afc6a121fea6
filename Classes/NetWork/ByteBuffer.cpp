/*
 * Keeps one byte array and four positions: the writer, the reader, a mark and the content length.
 * Writes end in writeData(), which grows the storage and lets the length follow the furthest
 * write, while reads are bounded by that length and not by the capacity. A writer that was moved
 * back therefore overwrites without shortening the content. Shifting the content moves all four
 * positions together.
 */
#include "NetWork/ByteBuffer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

bool expect(bool condition, const char* rule)
{
    if (!condition) {
        engine::log("ByteBuffer: assertion failed: %s", rule);
    }
    return condition;
}

} // namespace

ByteBuffer* ByteBuffer::create(const void* data, std::size_t length)
{
    ByteBuffer* buffer = create(length);
    buffer->writeData(data, length);
    return buffer;
}

bool ByteBuffer::init(std::size_t capacity)
{
    // growTo() doubles the capacity, and a doubled 0 would stay 0 and loop forever, so a capacity
    // of 0 becomes 1.
    m_storage.resize(expect(capacity > 0, "the capacity is above 0") ? capacity : 1);
    return true;
}

engine::Strong<ByteBuffer> ByteBuffer::copy() const
{
    // Only the content goes over: the copy's reader starts at 0 and its writer at the end,
    // wherever they stand here.
    return empty() ? nullptr : create(data(), m_length);
}

void ByteBuffer::growTo(std::size_t size)
{
    // From 512, a need of 1300 bytes gives 1024, then 2048. The resize may move the storage, so a
    // pointer from data() must not be kept across a write.
    std::size_t grown = capacity();
    while (grown < size) {
        grown *= 2;
    }
    m_storage.resize(grown);
}

void ByteBuffer::writeData(const void* data, std::size_t length)
{
    // An empty write is logged and dropped, so writeLengthAndData() without bytes leaves just a
    // prefix of 0.
    if (!expect(data != nullptr && length > 0, "there is something to write")) {
        return;
    }
    growTo(m_writer + length);
    std::memcpy(&m_storage[m_writer], data, length);
    m_writer += length;
    m_length = std::max(m_length, m_writer);
}

void ByteBuffer::writeBigEndian(std::uint64_t value, std::size_t width)
{
    std::array<std::uint8_t, sizeof value> bytes{};
    // Fills from the last byte back: 0x0102 in 2 bytes sets bytes[1] to 02, then bytes[0] to 01.
    // Bits above the width fall away, which keeps a sign-extended negative right.
    for (std::size_t i = width; i-- > 0; value >>= 8U) {
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    writeData(bytes.data(), width);
}

void ByteBuffer::writeFloat(float value)
{
    writeNumber(std::bit_cast<std::uint32_t>(value));
}

void ByteBuffer::writeDouble(double value)
{
    writeNumber(std::bit_cast<std::uint64_t>(value));
}

void ByteBuffer::writeLengthAndData(const void* data, std::size_t length)
{
    writeUInt(static_cast<std::uint32_t>(length));
    writeData(data, length);
}

std::uint64_t ByteBuffer::readBigEndian(std::size_t width)
{
    if (!isReadable(width)) {
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value = value << 8U | m_storage[m_reader++];
    }
    return value;
}

float ByteBuffer::readFloat()
{
    return std::bit_cast<float>(readUInt());
}

double ByteBuffer::readDouble()
{
    return std::bit_cast<double>(readULongLong());
}

void ByteBuffer::readData(void* destination, std::size_t length)
{
    if (const std::size_t count = std::min(length, getReadableSize()); count > 0) {
        std::memcpy(destination, &m_storage[m_reader], count);
        m_reader += count;
    }
}

ByteBuffer* ByteBuffer::readData(std::size_t length)
{
    if (!isReadable(length)) {
        return nullptr;
    }
    ByteBuffer* part = create(&m_storage[m_reader], length);
    m_reader += length;
    return part;
}

std::string ByteBuffer::readString(std::size_t length)
{
    expect(length > 0, "a string has a length");
    // The length may come from the wire, so only what is really there is allocated.
    std::string text(std::min(length, getReadableSize()), '\0');
    readData(text.data(), text.size());
    // The reader has passed all the bytes taken, even those after the zero: "ab", 0, "cd" gives
    // "ab" and moves it by 5.
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::vector<std::uint8_t> ByteBuffer::readWholeData()
{
    moveReaderIndexToBack();
    return {data(), data() + m_length};
}

void ByteBuffer::skipData(std::size_t count)
{
    // Comparing with what is left, instead of adding first, keeps a huge count from wrapping
    // around.
    m_reader = count < getReadableSize() ? m_reader + count : m_length;
}

void ByteBuffer::setReaderIndex(std::size_t position)
{
    expect(position <= m_length, "the reader stays within the content");
    m_reader = position;
}

void ByteBuffer::setWriterIndex(std::size_t position)
{
    expect(position <= m_length, "the writer stays within the content");
    m_writer = position;
}

void ByteBuffer::reset()
{
    m_writer = m_reader = m_mark = m_length = 0;
}

void ByteBuffer::clear()
{
    reset();
    std::ranges::fill(m_storage, 0);
}

void ByteBuffer::moveRight(std::size_t count)
{
    if (empty()) {
        return;
    }
    growTo(std::max(m_writer, m_length) + count);
    // The ranges can overlap, hence memmove. It needs the old length, so the positions change
    // last.
    std::memmove(m_storage.data() + count, data(), m_length);
    std::memset(m_storage.data(), 0, count);
    for (std::size_t* index : {&m_writer, &m_reader, &m_mark, &m_length}) {
        *index += count;
    }
}

void ByteBuffer::moveLeft(std::size_t count)
{
    if (!expect(count > 0, "a shift is above 0") || empty()) {
        return;
    }
    if (count >= m_length) {
        clear();
        return;
    }
    std::memmove(m_storage.data(), data() + count, m_length - count);
    std::memset(&m_storage[m_length - count], 0, count);
    // A position inside the dropped part stops at 0: with a count of 2, a mark at 1 becomes 0 and
    // a length of 5 becomes 3.
    for (std::size_t* index : {&m_writer, &m_reader, &m_mark, &m_length}) {
        *index -= std::min(*index, count);
    }
}

void ByteBuffer::discardReadContent()
{
    if (m_reader > 0) {
        moveLeft(m_reader);
    }
}
