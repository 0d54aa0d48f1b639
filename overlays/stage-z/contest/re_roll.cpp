// The re-roll of the progress byte 0x800BF9BC: with a1 = -1 its low two bits step on and bits 4-5 take a random
// value 0 to 2; with any other a1 it takes an entry, chosen at random, of a five-byte table in overlay data, combined
// with the entry's index.
#include "overlays/stage-z/contest/contest.h"

namespace stage_z::contest {
namespace {

/// (unused, -1 or another selector): v0 is the new choice before it is cut to a byte, or the entry's index.
Answer re_roll() {
    constexpr Frame frame{40, 0x18, ra, s1, s0};
    constexpr LocalTable<u8> table_copy{0x10};
    constexpr Int selector{a1}, count{s0};

    STORES(0x801189BC, 0x801189C0, 0x801189C8, 0x80118A18, 0x80118A30, 0x80118A34, 0x80118A38, 0x80118A84);
    ROUTINE(0x801189B4, 6) {
        frame.open();
        if (selector == -1) {
            BLOCK(0x801189CC, 7);
            count = (contest_choice + 1) & 3;
            CALL(resident_rand(), 0x801189E8, 13);
            v0 = choice_with_count(v0, count);
            contest_choice = v0;
        } else {
            BLOCK(0x80118A1C, 10);
            copy_bytes_8010989C(table_copy.get());
            CALL(resident_rand(), 0x80118A44, 17);
            v0 = index_in_bytes_8010989C(v0);
            contest_choice = at<u8>(table_copy.get() + (v0 & 0xFF)) | v0;
        }
        JOIN(0x80118A88, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::contest

BODY(stage_z, func_801189B4, stage_z::contest::re_roll());
