#include <string>
#include <vector>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record header = record(0);
constexpr Address fill_header = 0x8018A428, secondary_entry = 0x8018AC84;
constexpr Address resident_fill_bytes = 0x8009A420, resident_8009A5B0 = 0x8009A5B0;
constexpr Address title_template = 0x8018A054, digit_text_table = 0x8018A02C, digit_texts = 0x8018A0F0;
constexpr Address palette_and_images = 0x8018FEC4;
constexpr Place selected_slot = mem.u8(0x800BF4DF), play_time = mem.u32(0x800BF878),
                progress_800BF8AA = mem.s16(0x800BF8AA), progress_800BF8A8 = mem.s16(0x800BF8A8);

constexpr u8 template_byte(int i) { return u8(0xA0 + i); }
// Multiplying by 7 makes the pattern repeat only after 256 bytes, so a block copied from or to a
// wrong nearby offset does not match.
constexpr u8 copied_byte(int i) { return u8(i * 7 + 3); }
/// The two bytes of the test's digit texts.
constexpr u8 digit_byte(int digit, int half) { return half ? u8(0x4F + digit) : 0x82; }

/// The overlay's data, a buffer full of 0xEE, and callees that fill and copy as the resident ones do.
Machine& set_up(Machine& m, bool fills = true) {
    Values data;
    for (int i = 0; i < 59; ++i) data += {mem.u8(title_template + i), template_byte(i)};
    // The table holds pointers, not the digits themselves: entry d points at a two-byte text, and
    // those texts lie 4 bytes apart.
    for (int d = 0; d < 10; ++d)
        data += {{mem.u32(digit_text_table + 4 * d), digit_texts + 4 * d},
                 {mem.u8(digit_texts + 4 * d), digit_byte(d, 0)},
                 {mem.u8(digit_texts + 4 * d + 1), digit_byte(d, 1)}};
    for (int i = 0; i < 800; ++i) data += {mem.u8(palette_and_images + i), copied_byte(i)};
    // 0xEE marks untouched memory. The fill reaches to 0x400, past the block's end at 0x380, so a
    // write beyond the block shows up too.
    m.given({data, fill(header, 0x400, 0xEE)});
    // Copies exactly two bytes from a1 to a0, one digit per call, and adds no terminator that
    // could damage the following title bytes.
    m.answer(resident_8009A5B0, [](Machine& m) {
        m.set(mem.u8(u32(m[a0])), m[mem.u8(u32(m[a1]))]);
        m.set(mem.u8(u32(m[a0]) + 1), m[mem.u8(u32(m[a1]) + 1)]);
    });
    // Without this answer the resident fill leaves memory alone, and the bytes the routine clears
    // by itself become visible against the 0xEE.
    if (fills)
        m.answer(resident_fill_bytes, [](Machine& m) {
            for (u32 i = 0; i < u32(m[a2]); ++i) m.set(mem.u8(u32(m[a0]) + i), 0);
        });
    return m;
}

std::vector<u8> bytes(const Machine& m, u32 from, u32 count) {
    std::vector<u8> out;
    for (u32 i = 0; i < count; ++i) out.push_back(u8(m[header.u8(from + i)]));
    return out;
}

/// The text of a number as the title shows it, two bytes a digit.
std::vector<u8> digits(std::string number) {
    // Accepts decimal digits only, since c - '0' feeds the byte pattern directly: "07" becomes 82
    // 4F 82 56.
    std::vector<u8> out;
    for (char c : number) out.insert(out.end(), {digit_byte(c - '0', 0), digit_byte(c - '0', 1)});
    return out;
}

TEST(CardFileHeader, BuildsTheWholeBlock) {
    Machine m("card-file");
    set_up(m).given({{selected_slot, 0}, {play_time, 0}, {progress_800BF8AA, 0}, {progress_800BF8A8, 0}});
    m.call(fill_header, header);
    ASSERT_TRUE(m.returned());
    EXPECT_EQ(m.count(resident_fill_bytes), 1);

    std::vector<u8> expected = {'S', 'C', 0x11, 1};
    for (int i = 0; i < 59; ++i) expected.push_back(template_byte(i));
    // Overwrites in place without growing the vector, so it must run after the template is in. The
    // last field ends at 0x3E, inside the 0x3F bytes present by then.
    const auto put = [&](u32 at, std::vector<u8> text) { std::copy(text.begin(), text.end(), expected.begin() + at); };
    put(0x14, digits("01"));
    put(0x1C, digits("000"));
    put(0x24, digits("00"));
    put(0x2A, digits("00"));
    put(0x30, digits("000"));
    put(0x38, digits("000"));
    // Pads 0x3F to 0x4F with zeros, so that the tagged area starts at 0x50. Its 16 bytes and the
    // 800 copied ones then end exactly at 0x380.
    expected.resize(0x50);
    expected.insert(expected.end(), {3, 0, 'C', 'R', 'D', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 800; ++i) expected.push_back(copied_byte(i));
    EXPECT_EQ(bytes(m, 0, 0x380), expected);
    EXPECT_EQ(m[header.u8(0x380)], 0xEE);
}

TEST(CardFileHeader, WritesTheNumbersOfTheTitle) {
    struct Case {
        const char* name;
        Values given;
        u32 field;
        std::string shown;
    };
    constexpr u32 hour = 108000, minute = 1800, second = 30;
    // Seconds drop the leftover 29 ticks, and hours keep three digits, so 1234 shows as 234. The
    // two s16 values have a minimum width but no maximum: 42 is padded to 042, while 1234 and
    // 32767 appear in full.
    const Case cases[] = {
        {"last slot", {selected_slot, 14}, 0x14, "15"},
        {"hours", {play_time, 5 * hour + 7 * minute + 9 * second}, 0x1C, "005"},
        {"minutes", {play_time, 5 * hour + 7 * minute + 9 * second}, 0x24, "07"},
        {"seconds", {play_time, 5 * hour + 7 * minute + 9 * second + 29}, 0x2A, "09"},
        {"a thousand hours and more", {play_time, 1234 * hour + 59 * minute}, 0x1C, "234"},
        {"the largest time", {play_time, 0xFFFFFFFF}, 0x1C, "768"},
        {"the s16 at 0x800BF8AA", {progress_800BF8AA, 42}, 0x30, "042"},
        {"a value past its width", {progress_800BF8AA, 1234}, 0x30, "1234"},
        {"the s16 at 0x800BF8A8", {progress_800BF8A8, 32767}, 0x38, "32767"},
        // Negative digits would index no entry of the table: the digits of the magnitude are shown.
        {"a negative value", {progress_800BF8A8, -42}, 0x38, "042"},
    };
    // Every case gets a new machine, so digits written for one case cannot satisfy the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m("card-file");
        set_up(m).given(c.given);
        m.call(fill_header, header);
        ASSERT_TRUE(m.returned());
        const std::vector<u8> shown = digits(c.shown);
        EXPECT_EQ(bytes(m, c.field, u32(shown.size())), shown);
    }
}

TEST(CardFileHeader, ClearsTheBytesBetweenTheFieldsItself) {
    // The fill does nothing here: only the routine's own clearing stands between the fields.
    Machine m("card-file");
    set_up(m, false);
    m.call(fill_header, header);
    EXPECT_THAT(m, Called({{resident_fill_bytes, header, 0, 0x380}, etc}));
    // Bytes 0x3F to 0x43 depend on the fill helper and stay 0xEE here, while 0x44 to 0x4F and 0x56
    // to 0x5F are cleared by the routine's own stores.
    EXPECT_EQ(bytes(m, 0x3F, 5), std::vector<u8>(5, 0xEE));
    EXPECT_EQ(bytes(m, 0x44, 12), std::vector<u8>(12, 0));
    EXPECT_EQ(bytes(m, 0x56, 10), std::vector<u8>(10, 0));
}

TEST(CardFileHeader, TheSecondaryEntryClearsWhatItIsGiven) {
    // Entered with three bytes to clear below header + 0x12; the rest of the block follows, and the frame closes.
    Machine m("card-file");
    set_up(m);
    // v0 is the highest address to clear and v1 counts down through zero, so 2 clears the three
    // bytes 0x12, 0x11 and 0x10. The return address waits at stack +0x74, and closing the frame
    // raises sp by 0x78.
    m.given({{v0, header + 0x12}, {v1, 2}, {s6, header}, {stack.u32(0x74), 0x80101234}});
    m.call(secondary_entry);
    EXPECT_EQ(m.exit(), 0x80101234u);
    EXPECT_EQ(bytes(m, 0x0F, 5), (std::vector<u8>{0xEE, 0, 0, 0, 0xEE}));
    EXPECT_EQ(bytes(m, 0x44, 0x12), (std::vector<u8>{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE,
                                                     0xEE, 3, 0, 'C', 'R', 'D', '0'}));
    EXPECT_EQ(bytes(m, 0x37F, 2), (std::vector<u8>{copied_byte(799), 0xEE}));
    // This entry lies past the title, so no digit is copied.
    EXPECT_EQ(m.count(resident_8009A5B0), 0);
    EXPECT_EQ(m[sp], s64(stack.address + 0x78));

    // The clearings go down; the palette comes first, then the images in their own order.
    Values stores = {{header.u8(0x12), 0}, {header.u8(0x11), 0}, {header.u8(0x10), 0}, {header.u16(0x50), 3}};
    for (u32 i = 0; i < 4; ++i) stores += {header.u8(0x52 + i), "CRD0"[i]};
    stores += {{header.u8(0x56), 0}, {header.u8(0x57), 0}};
    for (u32 at = 0x5B; at >= 0x58; --at) stores += {header.u8(at), 0};
    stores += {header.u32(0x5C), 0};
    // The palette takes 32 bytes and each of the six images 128, together the 800 bytes of the
    // source. Stores are whole words; their order is checked here and their values are left open.
    for (u32 image : {0x60, 0x180, 0x100, 0x080, 0x300, 0x280, 0x200})
        for (u32 at = image; at < image + (image == 0x60 ? 32 : 128); at += 4) stores += {header.u32(at), any};
    EXPECT_THAT(m, Stored(stores));
}

}  // namespace
}  // namespace test
