// The progress-byte count: it counts the progress bytes 0x800BFB54 to 0x800BFB57 that are set, and with exactly three
// makes a fixed series of resident calls; otherwise it calls only resident_8004D4C4.
#include "game/game.h"

namespace {

/// The a0 values of the series' resident_8004D650 and resident_8004D4F4 calls.
enum SeriesA0 { number_160 = 160, number_161, number_162, number_163, number_164 };

constexpr int three_set = 3, value_44 = 44, call_8004ED94_a0 = 113, call_8004ED94_a1 = 65;

constexpr Frame frame{24, 16, s0, ra};

/// The actor record that the routine is entered with.
struct CountingRecord : Actor {
    FIELD(s16, half_68, 0x68)  // the first argument of resident_8004D4C4
};

Answer count_progress_bytes() {
    constexpr Ref<CountingRecord> record{s0};
    constexpr Int n{v1};

    ROUTINE(0x80115AEC, 12) {
        frame.open();
        record = a0;
        n = progress_800BFB54[0] != 0;
        if (progress_800BFB54[1]) {
            BLOCK(0x80115B1C, 1);
            ++n;
        }
        JOIN(0x80115B20, 4);
        if (progress_800BFB54[2]) {
            BLOCK(0x80115B30, 1);
            ++n;
        }
        JOIN(0x80115B34, 4);
        if (progress_800BFB54[3]) {
            BLOCK(0x80115B44, 1);
            ++n;
        }
        JOIN(0x80115B48, 4);
        if (n != three_set) {
            BLOCK(0x80115BC4, 3);
            CALL(resident_8004D4C4(record->half_68(), 1), 0x80115BD0);
        } else {
            BLOCK(0x80115B58, 2);
            CALL(resident_80040C00(value_44), 0x80115B60, 2);
            if (v0 < 0) goto finish;
            BLOCK(0x80115B68, 3);
            CALL(resident_8004D4C4(record->half_68(), 1), 0x80115B74, 3);
            CALL(resident_8004D650(number_160, 1), 0x80115B80, 3);
            CALL(resident_8004D650(number_161, 1), 0x80115B8C, 3);
            CALL(resident_8004D650(number_162, 1), 0x80115B98, 3);
            CALL(resident_8004D650(number_163, 1), 0x80115BA4, 3);
            CALL(resident_8004D4F4(number_164, 1), 0x80115BB0, 3);
            CALL(resident_8004ED94(call_8004ED94_a0, call_8004ED94_a1), 0x80115BBC, 2);
        }
    finish:
        BLOCK(0x80115BD0, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80115AEC, count_progress_bytes());
