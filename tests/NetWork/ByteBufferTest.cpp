/*
 * Checks ByteBuffer's byte order, growth, bounds and shifting by comparing its raw content and
 * indexes after short series of calls. The steps within a test build on each other, since each
 * read or move leaves the indexes where the next one starts.
 */
#include "NetWork/ByteBuffer.h"

#include <gmock/gmock.h>

using namespace std::string_literals;

namespace {

class ByteBufferTest : public testing::Test {
protected:
    // The tests keep plain pointers and delete nothing, so the buffers are released here after
    // each test.
    void TearDown() override { engine::Object::destroyUnheld(); }

    static ByteBuffer* holding(const std::string& bytes) { return ByteBuffer::create(bytes.data(), bytes.size()); }
    static std::string contentOf(const ByteBuffer* buffer)
    {
        // Built from two pointers, so zero bytes in the content are kept.
        return {buffer->data(), buffer->data() + buffer->length()};
    }
};

TEST_F(ByteBufferTest, NumbersAreBigEndianAndSurviveGrowth)
{
    ByteBuffer* buffer = ByteBuffer::create(3);
    buffer->writeInt(258);
    buffer->writeShort(-2);
    buffer->writeFloat(1.5f);
    // 258 is 0x0102, -2 is 0xFFFE and 1.5f is 0x3FC00000. The `s` suffix keeps the zero bytes in
    // the literal.
    EXPECT_EQ(contentOf(buffer), "\0\0\1\2\xFF\xFE\x3F\xC0\0\0"s);
    // Ten bytes were written into room for 3; doubling gives 6, then 12.
    EXPECT_EQ(buffer->capacity(), 12U);

    // Needs more than 32 bits, so losing the upper half would show.
    buffer->writeLongLong(-5'000'000'000);
    buffer->writeDouble(0.1);
    buffer->writeLengthAndString("vale");
    EXPECT_EQ(buffer->readInt(), 258);
    buffer->markReaderIndex();
    EXPECT_EQ(buffer->readShort(), -2);
    buffer->resetReaderIndex();
    // The same two bytes read without a sign: 65536 - 2.
    EXPECT_EQ(buffer->readUShort(), 65534);
    EXPECT_EQ(buffer->readFloat(), 1.5f);
    EXPECT_EQ(buffer->readLongLong(), -5'000'000'000);
    EXPECT_EQ(buffer->readDouble(), 0.1);
    EXPECT_EQ(buffer->readLengthAndString(), "vale");
    EXPECT_FALSE(buffer->isReadable());
}

TEST_F(ByteBufferTest, ReadsNeverPassTheContent)
{
    ByteBuffer* buffer = holding("abc");
    // Three bytes are too few for an int, so the read gives 0 and the index stays.
    EXPECT_EQ(buffer->readInt(), 0);
    EXPECT_EQ(buffer->readData(4), nullptr);
    EXPECT_EQ(buffer->getReaderIndex(), 0U);

    char target[] = "......";
    buffer->readData(target, 6);
    // Only the three available bytes are copied; the rest of the target is untouched.
    EXPECT_STREQ(target, "abc...");
    buffer->setReaderIndex(100);
    EXPECT_EQ(buffer->readUChar(), 0);

    // The prefix claims far more bytes than follow. The string ends at the zero byte, yet the
    // whole content counts as read.
    ByteBuffer* lying = holding("\xFF\xFF\xFF\xFFok\0rest"s);
    EXPECT_EQ(lying->readLengthAndString(), "ok");
    EXPECT_FALSE(lying->isReadable());
}

TEST_F(ByteBufferTest, ShiftsTakeTheIndexesAlong)
{
    ByteBuffer* buffer = holding("0123456789");
    buffer->skipData(2);
    // Drops three bytes with the reader at 2, so the index stops at 0 instead of going negative.
    buffer->moveLeft(3);
    EXPECT_EQ(contentOf(buffer), "3456789");
    EXPECT_EQ(buffer->getReaderIndex(), 0U);

    // With the writer rewound, the room must still be made for the whole content.
    buffer->moveWriterIndexToFront();
    // The writer goes from 0 to 5, and so does the reader, which is why the next char is '3'.
    buffer->moveRight(5);
    EXPECT_EQ(contentOf(buffer), std::string(5, '\0') + "3456789");
    EXPECT_EQ(buffer->getWriterIndex(), 5U);
    EXPECT_EQ(buffer->readChar(), '3');

    buffer->discardReadContent();
    EXPECT_EQ(contentOf(buffer->copy()), "456789");
    // Removes all six remaining bytes; copying an empty buffer gives null.
    buffer->moveLeft(6);
    EXPECT_EQ(buffer->copy().get(), nullptr);
}

} // namespace
