#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A growable buffer with separate reader and writer positions, in which every server message is framed. Numbers are
/// big-endian. A read beyond the content gives 0 and moves nothing; misuse is logged and does no harm.
class ByteBuffer : public engine::Object {
public:
    static constexpr std::size_t DefaultCapacity = 512;

    static ByteBuffer* create(std::size_t capacity = DefaultCapacity) { return engine::make<ByteBuffer>(capacity); }
    static ByteBuffer* create(const void* data, std::size_t length);
    bool init(std::size_t capacity);
    /// Null when the content is empty.
    engine::Strong<ByteBuffer> copy() const;

    void writeData(const void* data, std::size_t length);
    void writeChar(char value) { writeNumber(value); }
    void writeUChar(std::uint8_t value) { writeNumber(value); }
    void writeShort(std::int16_t value) { writeNumber(value); }
    void writeUShort(std::uint16_t value) { writeNumber(value); }
    void writeInt(std::int32_t value) { writeNumber(value); }
    void writeUInt(std::uint32_t value) { writeNumber(value); }
    void writeLongLong(std::int64_t value) { writeNumber(value); }
    void writeULongLong(std::uint64_t value) { writeNumber(value); }
    void writeFloat(float value);
    void writeDouble(double value);
    void writeLengthAndData(const void* data, std::size_t length);
    void writeString(std::string_view text) { writeData(text.data(), text.size()); }
    void writeLengthAndString(std::string_view text) { writeLengthAndData(text.data(), text.size()); }

    char readChar() { return readNumber<char>(); }
    std::uint8_t readUChar() { return readNumber<std::uint8_t>(); }
    std::int16_t readShort() { return readNumber<std::int16_t>(); }
    std::uint16_t readUShort() { return readNumber<std::uint16_t>(); }
    std::int32_t readInt() { return readNumber<std::int32_t>(); }
    std::uint32_t readUInt() { return readNumber<std::uint32_t>(); }
    std::int64_t readLongLong() { return readNumber<std::int64_t>(); }
    std::uint64_t readULongLong() { return readNumber<std::uint64_t>(); }
    float readFloat();
    double readDouble();
    /// Copies `length` bytes, or as many as are left.
    void readData(void* destination, std::size_t length);
    /// Null, with nothing read, when fewer bytes are left.
    ByteBuffer* readData(std::size_t length);
    /// Reads up to `length` bytes; the text ends at the first zero among them.
    std::string readString(std::size_t length);
    std::string readLengthAndString() { return readString(readUInt()); }
    /// The content from its first byte. Moves the reader to the end.
    std::vector<std::uint8_t> readWholeData();

    std::size_t getWriterIndex() const { return m_writer; }
    std::size_t getReaderIndex() const { return m_reader; }
    std::size_t getContentSize() const { return m_length; }
    std::size_t length() const { return m_length; }
    std::size_t getBufferSize() const { return m_storage.size(); }
    std::size_t capacity() const { return m_storage.size(); }
    std::size_t getReadableSize() const { return m_reader < m_length ? m_length - m_reader : 0; }
    bool empty() const { return m_length == 0; }
    const std::uint8_t* data() const { return m_storage.data(); }
    bool isReadable(std::size_t count = 1) const { return count > 0 && count <= getReadableSize(); }

    void skipData(std::size_t count);
    void moveReaderIndexToFront() { m_reader = 0; }
    void moveReaderIndexToBack() { m_reader = m_length; }
    void moveWriterIndexToFront() { m_writer = 0; }
    void moveWriterIndexToBack() { m_writer = m_length; }
    void markReaderIndex() { m_mark = m_reader; }
    void resetReaderIndex() { m_reader = m_mark; }
    void setReaderIndex(std::size_t position);
    void setWriterIndex(std::size_t position);

    /// Empties the buffer and leaves the stored bytes as they are.
    void reset();
    /// Empties the buffer and zeroes the stored bytes.
    void clear();

    /// Puts `count` zero bytes in front of the content; the indexes move with it.
    void moveRight(std::size_t count);
    /// Drops the first `count` bytes; the indexes move with the rest.
    void moveLeft(std::size_t count);
    void discardReadContent();

private:
    template <class T>
    void writeNumber(T value)
    {
        writeBigEndian(static_cast<std::uint64_t>(value), sizeof(T));
    }
    template <class T>
    T readNumber()
    {
        return static_cast<T>(readBigEndian(sizeof(T)));
    }

    void writeBigEndian(std::uint64_t value, std::size_t width);
    std::uint64_t readBigEndian(std::size_t width);
    void growTo(std::size_t size);

    std::vector<std::uint8_t> m_storage;
    std::size_t m_writer = 0;
    std::size_t m_reader = 0;
    std::size_t m_mark = 0;
    std::size_t m_length = 0;
};
