/*
 * Pins down the envelope that packs larger records with LZ4, byte by byte and in both directions.
 * An envelope is a MessagePack extension of type 0x63 that holds the plain size as an integer and
 * then one LZ4 block. The tests build payloads with Hex() or the encoder, decode them and compare
 * the record or the error text. Offsets in errors count from the start of the payload, or from the
 * start of the content once that has been unpacked.
 */
#include <gmock/gmock.h>
#include <lz4.h>
#include <lz4hc.h>

#include <fmt/format.h>

#include "records/Hex.h"
#include "records/IntroRecords.h"

namespace VEY::Brackwell::Testing {
namespace {

// A record whose plain encoding has four bytes more than its text.
TipData TipOf(std::size_t letters) {
    return {.LocationId = 1, .Text = std::string(letters, 'a')};
}

TEST(Envelope, StartsAtSixtyFourBytes) {
    // 59 letters and 4 bytes before them make 63, one below the threshold, so the record is
    // written plain.
    EXPECT_EQ(EncodeEnveloped(TipOf(59)), Hex("92 01 D9 3B 61*59"));
    EXPECT_EQ(DecodeEnveloped<TipData>(Hex("92 01 D9 3B 61*59")), TipOf(59));

    const Bytes payload = EncodeEnveloped(TipOf(60));
    // The head takes 11 bytes: C9, four of length, the type 63, then D2 and four for the plain
    // size, here 0x40 = 64.
    const ByteView block = ByteView(payload).subspan(11);
    Bytes head = Hex("C9 00*4 63 D2 00*3 40");
    // The extension's length covers the block and the five bytes of the size. Sixty equal letters
    // pack so small that the sum fits into the lowest byte.
    head[4] = static_cast<std::uint8_t>(block.size() + 5);
    EXPECT_EQ(Bytes(payload.begin(), payload.begin() + 11), head);

    std::string plain(64, '\0');
    ASSERT_EQ(LZ4_decompress_safe(AsText(block).data(), plain.data(), block.size(), 64), 64);
    EXPECT_EQ(plain, AsText(Hex("92 01 D9 3C 61*60")));
}

TEST(Envelope, ReadsAnotherCompressorsDensestBlock) {
    // A text this long needs a five-byte head, which with the array and the id makes 7, so the
    // plain size is exactly 0x100000, as the header below says.
    const TipData tip = TipOf(0x100000 - 7);
    const Bytes plain = Encode(tip);
    std::string block(LZ4_compressBound(plain.size()), '\0');
    block.resize(LZ4_compress_HC(AsText(plain).data(), block.data(), plain.size(), block.size(),
                                 LZ4HC_CLEVEL_DEFAULT));
    const std::string payload = std::string(AsText(Hex("C9 00*4 63 D2 00 10 00 00"))) + block;
    EXPECT_TRUE(DecodeEnveloped<TipData>(AsBytes(payload)) == tip);
}

TEST(Envelope, TakesAnyHeaderFormAndIgnoresItsLength) {
    // Four ways to start an extension, each with a length that is wrong for what follows, and four
    // ways to write the plain size 4. The block is a token 40, for four literal bytes, and those
    // bytes.
    for (const std::string head :
         {"C9 FF*4 63 D2 00*3 04", "C8 00 00 63 CD 00 04", "C7 09 63 04", "D4 63 CC 04"}) {
        EXPECT_EQ(DecodeEnveloped<TipData>(Hex(head + " 40 92 01 A1 'a")), TipOf(1)) << head;
    }
}

TEST(Envelope, RefusesWhatDoesNotAddUp) {
    // In the case of 20 bytes the block starts at offset 3 and writes one letter; the distance 2
    // at offset 5 then points before that letter. With type 62 the payload is no envelope and is
    // read as a plain record, which has to start with an array.
    const std::pair<const char*, const char*> cases[] = {
        {"D4 63 FF 40 92 01 A1 'a", "can reach, not -1"},
        {"D4 63 D2 7F FF*3 40 92 01 A1 'a", "can reach, not 2147483647"},
        // Where a block breaks is a place in the payload: its end when it ends too soon, the sequence that
        // goes past the plain size, or a distance that reaches back before the start.
        {"D4 63 05 40 92 01 A1 'a", "an LZ4 block of 5 plain bytes from offset 3, broken at offset 8"},
        {"D4 63 03 40 92 01 A1 'a", "an LZ4 block of 3 plain bytes from offset 3, broken at offset 3"},
        {"D4 63 04 40 92 01 A1 'a 00", "an LZ4 block of 4 plain bytes from offset 3, broken at offset 9"},
        {"D4 63 00", "an LZ4 block of 0 plain bytes from offset 3, broken at offset 3"},
        {"D4 63 14 10 61 02 00 50 61*5", "an LZ4 block of 20 plain bytes from offset 3, broken at offset 5"},
        {"D4 63", "integer at offset 2"},
        {"D4 62 04 40 92 01 A1 'a", "an array at offset 0"},
    };
    for (const auto& [hex, message] : cases) {
        EXPECT_THAT([bytes = Hex(hex)] { DecodeEnveloped<TipData>(bytes); },
                    testing::ThrowsMessage<DecodeError>(testing::HasSubstr(message)))
            << hex;
    }
}

TEST(Envelope, SaysWhereAPayloadCutShortEnds) {
    const Bytes payload = EncodeEnveloped(TipOf(300));
    // Cuts off the last byte, then all but two bytes of the block, which starts at offset 11.
    for (const std::size_t cut : {payload.size() - 1, std::size_t{13}}) {
        EXPECT_THAT([&] { DecodeEnveloped<TipData>(ByteView(payload).first(cut)); },
                    testing::ThrowsMessage<DecodeError>(
                        testing::EndsWith(fmt::format("from offset 11, broken at offset {}", cut))));
    }
}

TEST(Envelope, CountsAFaultInItsContentFromTheContentsStart) {
    Bytes plain = Encode(TipOf(60));
    // MessagePack never uses C1. It replaces the id, right after the array's head at offset 0.
    plain[1] = 0xC1;
    EXPECT_THAT([envelope = Envelop(plain)] { DecodeEnveloped<TipData>(envelope); },
                testing::ThrowsMessage<DecodeError>(
                    testing::EndsWith("at offset 1 in the content unpacked from its LZ4 envelope")));
    // Without an envelope the offset is a place in the payload itself.
    EXPECT_THAT([plain] { DecodeEnveloped<TipData>(plain); },
                testing::ThrowsMessage<DecodeError>(testing::EndsWith("at offset 1")));
}

TEST(Envelope, RefusesContentBeyondTheReadersLimitBeforeOpeningIt) {
    constexpr std::size_t kLimit = 1 << 20;
    // Equal bytes pack to a small fraction of the limit, so it is the plain size in the header
    // that gives this payload away. The other one has no envelope and is itself one byte too long.
    const Bytes bomb = Envelop(Bytes(2 * kLimit, 0x90));
    const Bytes plain(kLimit + 1, 0x90);
    for (const Bytes* payload : {&bomb, &plain}) {
        Bytes large;
        EXPECT_THROW(PlainWithin(*payload, large, kLimit), TooLargeError);
        // The buffer is untouched, so nothing was unpacked before the refusal.
        EXPECT_TRUE(large.empty());
    }
    Bytes large;
    // The limit itself is still allowed.
    EXPECT_EQ(PlainWithin(bomb, large, 2 * kLimit).size(), 2 * kLimit);
}

}  // namespace
}  // namespace VEY::Brackwell::Testing
