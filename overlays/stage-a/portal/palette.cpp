// Cycles a 16-colour palette in video memory, after a script. It makes the portals shimmer; stage L uses it too.
#include "game/game.h"

namespace {

// The second byte has two readings: a duration after a palette number, or a distance back when the
// first byte is 255. Palette numbers therefore end at 254.
struct ScriptEntry : Record {
    static constexpr u32 size = 2;
    static constexpr u8 loop = 255;  // in place of a palette
    FIELD(u8, palette, 0)
    FIELD(u8, duration, 1)
    FIELD(u8, bytes_back, 1)
};

// The cursor is the only field that changes while the script runs; the others give the palettes'
// base address and the place in video memory.
struct Stream : Record {
    static constexpr u32 size = 12;
    FIELD(Ptr<ScriptEntry>, cursor, 0)
    FIELD(u32, palettes, 4)
    FIELD(u16, x, 8)
    FIELD(u16, y, 10)
};

struct VideoRectangle : Record {
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, width, 4)
    FIELD(u16, height, 6)
};

constexpr int stream_count = 1, colour_count = 16, palette_bytes = 2 * colour_count;

Call upload_next_palette(Ptr<Stream> stream, Cell<s8> timer) {
    constexpr LocalRecord<VideoRectangle> target{16};

    // The distance counts from the loop entry itself: after three entries of 2 bytes it sits at
    // offset 6, and a distance of 6 returns to the first. The entry landed on is not tested for
    // another loop, so it must hold a palette.
    if (const Ptr<ScriptEntry> next = stream->cursor(); next->palette() == ScriptEntry::loop) {
        stream->cursor() = next.address - next->bytes_back();
    }
    const Ptr<ScriptEntry> entry = stream->cursor();
    const u32 palette = entry->palette();
    // A duration of 3 counts 2, 1, 0 and brings the next upload on the third step. The timer is a
    // signed byte, so durations up to 127 keep their value.
    timer = entry->duration();
    target->x() = stream->x();
    target->y() = stream->y();
    target->width() = colour_count;
    target->height() = 1;
    const Address palettes = stream->palettes();
    // Each palette takes 32 bytes, so palette 3 starts 96 bytes after the base.
    return resident_80081218(target, palettes + palette * palette_bytes, palettes);
}

/// (stepping): 0 only clears the timers, so that the next step takes the entry at the cursor.
Answer animate_palette(Array<Stream> streams, Table<s8> timers) {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, ra};
    constexpr Cursor<Stream> stream{s0, s2, 10};
    constexpr Int stepping{a0}, index{s1};

    ROUTINE(0x8012579C, 8) {
        frame.open();
        if (!stepping) {
            BLOCK(0x801257BC, 10);
            // The cursors are not rewound, so the script resumes where it stood.
            for (int i = 0; i < stream_count; ++i) timers[i] = 0;
            goto finish;
        }
        BLOCK(0x801257E4, 6);
        stream = streams, s3 = timers;
        for (index = 0; index < stream_count; ++index, ++stream) {
            JOIN(0x801257FC, 9);
            if (--timers[index] <= 0) {
                BLOCK(0x80125820, 24);
                CALL(upload_next_palette(stream, timers[index]), 0x80125880, 4);
                // Moves on only after the upload has read the entry; a loop entry reached here is
                // resolved at the next upload.
                stream->cursor() += ScriptEntry::size;
            }
            JOIN(0x80125890, 4);
        }
    finish:
        BLOCK(0x801258A0, 7);
        return frame.ret();
    }
}

}  // namespace

// All five stages run this one routine, each with its own streams and timers, so a change to it
// reaches them all.
BODY(stage_a, func_8012579C, animate_palette({0x8014579C}, {0x801486E8}));
BODY(stage_b, func_80123B90, animate_palette({0x80141584}, {0x801442D0}));
BODY(stage_e, func_8012D6B0, animate_palette({0x80137B3C}, {0x80138FF8}));
BODY(stage_l, func_8010BEB0, animate_palette({0x801181EC}, {0x80125B48}));
BODY(stage_q, func_8010B3A8, animate_palette({0x8010E260}, {0x8010E608}));
